; Leaves are stirred.
; bake: gain -4
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Rustle" 0 0.7 1 3400
i "Rustle" 0.35 0.9 0.8 2500
</CsScore>
</CsoundSynthesizer>
