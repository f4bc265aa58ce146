; The clock's pendulum comes back.
; bake: gain -12
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.08 1 1060
i "Metal" 0 0.05 0.25 2250
</CsScore>
</CsoundSynthesizer>
