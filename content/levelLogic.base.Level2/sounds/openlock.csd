; A bicycle lock springs open.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Metal" 0 0.05 0.6 2300
i "Metal" 0.09 0.35 1 1280
i "Boing" 0.09 0.25 0.2 520 700 34
i "Pieces" 0.2 0.4 "Metal" 0.3 9 2200 4200 0.09
</CsScore>
</CsoundSynthesizer>
