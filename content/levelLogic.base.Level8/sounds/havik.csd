; A goshawk screams.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Scream" 0 0.95 1 2150
i "Scream" 1.1 0.7 0.8 2050
</CsScore>
</CsoundSynthesizer>
