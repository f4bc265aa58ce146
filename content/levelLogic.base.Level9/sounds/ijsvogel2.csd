; A kingfisher's thin whistle.
; bake: gain -5
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Whistle" 0 0.2 1 5200 6100 5700 0 0 0.05
i "Whistle" 0.3 0.11 0.9 5500 6200 5600 0 0 0.05
i "Whistle" 0.46 0.11 0.9 5500 6200 5600 0 0 0.05
i "Whistle" 0.75 0.26 0.8 5300 6000 5100 70 0.02 0.05
</CsScore>
</CsoundSynthesizer>
