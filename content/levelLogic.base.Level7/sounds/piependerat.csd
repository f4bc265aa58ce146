; A rat squeaks.
; bake: gain -4
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Whistle" 0 0.1 1 3800 5000 4300 60 0.04 0.3
i "Whistle" 0.15 0.07 0.8 4200 5200 4800 60 0.04 0.3
i "Whistle" 0.27 0.07 0.8 4300 5400 4700 60 0.04 0.3
i "Whistle" 0.48 0.2 1 3900 5300 3700 48 0.05 0.3
</CsScore>
</CsoundSynthesizer>
