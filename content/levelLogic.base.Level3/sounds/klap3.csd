; A box tips over and flops down.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Stone" 0 0.1 0.7 520
i "Rustle" 0.04 0.25 0.3 1200
i "Thud" 0.2 0.22 1 110
i "Stone" 0.2 0.14 0.7 430
</CsScore>
</CsoundSynthesizer>
