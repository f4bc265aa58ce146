; The storm in the tree, with rain in it.
; bake: loop
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
giTail = 0
</CsInstruments>
<CsScore>
i "Wind" 0 36 1 430 0.01
i "Wind" 0 36 0.5 760 0.01
i "Trickle" 0 36 0.1 30 1800 5000 0.5
</CsScore>
</CsoundSynthesizer>
