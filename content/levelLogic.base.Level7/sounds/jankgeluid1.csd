; A whine that falls.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Whistle" 0 0.7 1 1150 1350 820 7 0.015 0.35
</CsScore>
</CsoundSynthesizer>
