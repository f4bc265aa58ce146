; A hinge, briefly.
; bake: gain -4
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Squeak" 0 0.38 1 820 1240 1080
</CsScore>
</CsoundSynthesizer>
