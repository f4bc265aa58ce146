; A blow on cardboard.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Thud" 0 0.16 1 150
i "Stone" 0 0.12 0.9 620
</CsScore>
</CsoundSynthesizer>
