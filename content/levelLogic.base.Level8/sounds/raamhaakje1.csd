; A window hook taps in the wind.
; bake: gain -9
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Metal" 0 0.14 1 1650
i "Wood" 0 0.06 0.6 540
</CsScore>
</CsoundSynthesizer>
