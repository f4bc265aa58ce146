; A safe's bolts draw back, and its heavy door swings.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Metal" 0 0.35 1 260
i "Thud" 0 0.2 0.7 80
i "Squeak" 0.3 1.2 0.6 310 520 390
</CsScore>
</CsoundSynthesizer>
