; A magpie raises the alarm.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Chack" 0 0.3 1 880
i "Chatter" 0.35 1.9 1 860 14
</CsScore>
</CsoundSynthesizer>
