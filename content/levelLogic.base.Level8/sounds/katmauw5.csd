; Zeph, high up and not happy about it.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Meow" 0 1.6 1 470 800 380 1.05 0.16
</CsScore>
</CsoundSynthesizer>
