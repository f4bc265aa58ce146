; A long, woeful howl.
; bake: gain -2
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Whistle" 0 1.7 1 560 860 520 5.5 0.018 0.45
</CsScore>
</CsoundSynthesizer>
