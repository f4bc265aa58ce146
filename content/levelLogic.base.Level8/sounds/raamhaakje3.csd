; A window hook rattles.
; bake: gain -9
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Bounces" 0 0.5 "Metal" 1 1560 0.1 0.75 0.09
</CsScore>
</CsoundSynthesizer>
