; A cat is launched.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Thud" 0 0.2 0.7 80
i "Boing" 0.01 0.95 1 120 390 15
</CsScore>
</CsoundSynthesizer>
