; A tiny lock opens.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Pieces" 0 0.16 "Metal" 0.4 4 3000 4400 0.04
i "Metal" 0.26 0.14 1 2500
i "Wood" 0.26 0.05 0.5 1100
</CsScore>
</CsoundSynthesizer>
