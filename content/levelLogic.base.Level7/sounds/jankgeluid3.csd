; A whine that asks.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Whistle" 0 0.6 1 850 980 1400 6 0.02 0.4
</CsScore>
</CsoundSynthesizer>
