; A magpie: three quick syllables.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Chatter" 0 0.25 1 830 11
</CsScore>
</CsoundSynthesizer>
