; A frog: two croaks.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Croak" 0 0.3 1 42 760
i "Croak" 0.4 0.36 1 38 720
</CsScore>
</CsoundSynthesizer>
