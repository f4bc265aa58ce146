; A cat's warning, and a hiss.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Growl" 0 1.3 1 48 420 0.1
i "Breath" 1.25 0.6 0.45 2900 2300
</CsScore>
</CsoundSynthesizer>
