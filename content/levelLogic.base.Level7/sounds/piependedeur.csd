; A shed door.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Creak" 0 1.1 0.7 30 140 70 480
i "Squeak" 0.3 0.75 0.5 620 880 720
</CsScore>
</CsoundSynthesizer>
