; A button comes out: two small wooden notes, falling.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.09 1 990
i "Wood" 0.05 0.14 0.9 660
</CsScore>
</CsoundSynthesizer>
