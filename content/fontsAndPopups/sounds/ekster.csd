; A magpie's chatter.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Chatter" 0 0.95 1 760 11
i "Chatter" 1.2 0.4 0.8 720 10
</CsScore>
</CsoundSynthesizer>
