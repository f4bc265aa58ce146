; The toy helicopter makes a round.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Rotor" 0 9 1 24 1.2 1.5
</CsScore>
</CsoundSynthesizer>
