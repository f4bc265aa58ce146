; The toy helicopter, with new batteries, leaves for good.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Rotor" 0 16 1 31 1.6 9
</CsScore>
</CsoundSynthesizer>
