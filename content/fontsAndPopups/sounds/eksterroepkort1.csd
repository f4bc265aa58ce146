; A magpie: chack-chack.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Chack" 0 0.11 1 780
i "Chack" 0.16 0.12 0.9 740
</CsScore>
</CsoundSynthesizer>
