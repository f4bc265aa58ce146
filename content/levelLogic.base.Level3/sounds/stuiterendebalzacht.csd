; A football bounces on grass.
; bake: gain -6
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Bounces" 0 1.2 "Thud" 1 100 0.34 0.58 0.15
</CsScore>
</CsoundSynthesizer>
