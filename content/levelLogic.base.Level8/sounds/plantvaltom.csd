; A flowerpot tips over and spills.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Bounces" 0 0.3 "Stone" 0.5 1250 0.12 0.8 0.06
i "Wood" 0.36 0.16 1 560
i "Thud" 0.36 0.18 0.7 125
i "Rustle" 0.38 0.6 0.45 1900
</CsScore>
</CsoundSynthesizer>
