; A watering can is emptied.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Metal" 0 0.3 0.15 420
i "Trickle" 0.1 2.2 1 170 1100 4200 0.25
i "Trickle" 0.3 1.6 1.2 9 220 380 0
i "Pieces" 2.25 0.6 "Bubble" 0.6 8 900 2200 0.05
</CsScore>
</CsoundSynthesizer>
