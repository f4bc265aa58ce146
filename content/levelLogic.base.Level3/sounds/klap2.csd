; A stick against a gutter.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.14 1 420
i "Metal" 0 0.3 0.45 290
</CsScore>
</CsoundSynthesizer>
