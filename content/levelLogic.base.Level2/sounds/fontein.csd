; The pond's fountain, in full spout.
; bake: loop
; bake: gain -2
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
giTail = 0
</CsInstruments>
<CsScore>
i "Trickle" 0 8 1 260 450 3200 0.3
</CsScore>
</CsoundSynthesizer>
