; A dull blow on a board.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.28 1 165
i "Thud" 0 0.16 0.7 105
i "Wood" 0.07 0.12 0.2 240
</CsScore>
</CsoundSynthesizer>
