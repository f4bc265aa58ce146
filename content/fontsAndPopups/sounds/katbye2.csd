; Zeph says goodbye: a chirrup and a short, bright meow.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Meow" 0 0.2 0.6 480 640 700 1 0.3
i "Meow" 0.24 0.55 1 700 930 640 0.95 0.02
</CsScore>
</CsoundSynthesizer>
