; A kick.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Whoosh" 0 0.1 0.2 400 900 700
i "Ball" 0.05 0.25 1 135
i "Stone" 0.05 0.05 0.7 1100
</CsScore>
</CsoundSynthesizer>
