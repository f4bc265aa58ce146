; The mat gives and throws back.
; bake: gain -6
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Thud" 0 0.2 0.7 70
i "Boing" 0.02 0.45 0.6 85 150 13
i "Squeak" 0.03 0.16 0.08 1500 1900 1700
</CsScore>
</CsoundSynthesizer>
