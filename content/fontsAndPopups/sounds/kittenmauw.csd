; A kitten, twice.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Meow" 0 0.42 1 1050 1400 1100 0.7 0.04
i "Meow" 0.6 0.3 0.6 1150 1480 1250 0.7 0.04
</CsScore>
</CsoundSynthesizer>
