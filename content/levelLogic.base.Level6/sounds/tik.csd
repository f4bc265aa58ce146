; The clock's pendulum goes one way.
; bake: gain -12
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.06 1 1480
i "Metal" 0 0.05 0.3 2900
</CsScore>
</CsoundSynthesizer>
