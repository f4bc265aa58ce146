; A beak taps on something hard.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Stone" 0 0.04 1 2900
i "Wood" 0 0.05 0.6 1500
i "Stone" 0.16 0.04 0.8 3100
i "Wood" 0.16 0.05 0.5 1560
</CsScore>
</CsoundSynthesizer>
