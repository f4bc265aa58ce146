; A mouthful of beer leaves in a hurry.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Growl" 0 0.22 0.6 55 330 1
i "Breath" 0.03 0.5 1 2600 1500
i "Pieces" 0.4 0.6 "Bubble" 0.45 26 900 3200 0.04
</CsScore>
</CsoundSynthesizer>
