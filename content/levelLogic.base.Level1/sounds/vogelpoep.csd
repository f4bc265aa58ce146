; A dropping whistles down and lands.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Whistle" 0 0.3 0.3 2600 1900 1100 0 0 0
i "Bubble" 0.3 0.07 1 330
i "Stone" 0.3 0.11 0.9 1100
i "Pieces" 0.32 0.12 "Bubble" 0.4 6 700 1800 0.03
</CsScore>
</CsoundSynthesizer>
