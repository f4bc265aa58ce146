; A small fountain on a pillar.
; bake: loop
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
giTail = 0
</CsInstruments>
<CsScore>
i "Trickle" 0 8 1 110 900 3800 0.07
</CsScore>
</CsoundSynthesizer>
