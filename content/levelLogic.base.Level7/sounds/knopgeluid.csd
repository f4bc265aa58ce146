; A heavy old switch.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.09 1 520
i "Metal" 0.012 0.09 0.7 1350
i "Thud" 0.01 0.08 0.5 160
</CsScore>
</CsoundSynthesizer>
