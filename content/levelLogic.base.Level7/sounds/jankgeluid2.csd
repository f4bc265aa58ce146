; Two short whimpers.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Whistle" 0 0.24 1 1250 1500 1150 9 0.02 0.35
i "Whistle" 0.33 0.34 0.9 1200 1420 950 9 0.02 0.35
</CsScore>
</CsoundSynthesizer>
