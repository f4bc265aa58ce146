; Zeph complains.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Meow" 0 0.95 1 520 760 430 1 0.06
</CsScore>
</CsoundSynthesizer>
