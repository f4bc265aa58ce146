; A stiff tap or hinge, turned twice.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Squeak" 0 0.5 1 900 1380 1250
i "Squeak" 0.62 0.6 0.9 1020 1520 980
</CsScore>
</CsoundSynthesizer>
