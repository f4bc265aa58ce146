; A window hook taps twice.
; bake: gain -9
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Metal" 0 0.12 1 1780
i "Metal" 0.13 0.16 0.6 1720
i "Wood" 0.13 0.05 0.4 580
</CsScore>
</CsoundSynthesizer>
