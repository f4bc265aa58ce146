; A cat goes in.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Thud" 0 0.3 0.6 70
i "Splash" 0 1.4 1 1
i "Pieces" 0.7 0.9 "Bubble" 0.5 12 200 520 0.1
</CsScore>
</CsoundSynthesizer>
