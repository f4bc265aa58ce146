; A frog: one long, deep croak.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Croak" 0 0.6 1 30 560
</CsScore>
</CsoundSynthesizer>
