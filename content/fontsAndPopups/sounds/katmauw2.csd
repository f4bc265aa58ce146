; Zeph asks for something.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Meow" 0 0.7 1 560 820 600 1 0.03
</CsScore>
</CsoundSynthesizer>
