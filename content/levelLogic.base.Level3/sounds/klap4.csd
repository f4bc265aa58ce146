; Two feet land flat.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Thud" 0 0.2 1 88
i "Stone" 0 0.07 0.6 950
i "Thud" 0.05 0.16 0.7 104
</CsScore>
</CsoundSynthesizer>
