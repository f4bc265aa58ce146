; A wood pigeon: coo-COO-coo, coo-coo.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Whistle" 0 0.24 0.6 400 470 440 34 0.02 0.18
i "Whistle" 0.32 0.55 1 430 540 450 30 0.025 0.18
i "Whistle" 0.95 0.32 0.8 420 490 410 34 0.02 0.18
i "Whistle" 1.55 0.24 0.7 410 470 430 34 0.02 0.18
i "Whistle" 1.86 0.3 0.6 410 460 390 34 0.02 0.18
</CsScore>
</CsoundSynthesizer>
