; Thunder, close by.
; bake: gain 3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Thunder" 0 6 1
</CsScore>
</CsoundSynthesizer>
