; A button goes in: two small wooden notes, rising.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.09 1 880
i "Wood" 0.05 0.14 0.9 1320
</CsScore>
</CsoundSynthesizer>
