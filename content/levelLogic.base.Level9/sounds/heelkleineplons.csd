; A crumb lands on the water.
; bake: gain -4
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Bubble" 0 0.08 1 1050
i "Bubble" 0.09 0.05 0.3 1700
</CsScore>
</CsoundSynthesizer>
