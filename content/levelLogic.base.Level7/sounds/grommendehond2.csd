; The dog means it: a snarl that ends in a snap.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Growl" 0 0.6 0.8 40 560 0.4
i "Growl" 0.55 0.8 1 46 680 0.5
i "Bark" 1.3 0.14 0.35 430
</CsScore>
</CsoundSynthesizer>
