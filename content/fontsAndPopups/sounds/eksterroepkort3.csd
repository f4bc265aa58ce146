; A magpie: a drawn-out rasp and a chack.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Chack" 0 0.28 1 650
i "Chack" 0.33 0.09 0.8 860
</CsScore>
</CsoundSynthesizer>
