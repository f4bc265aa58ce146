; A branch creaks.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Creak" 0 0.75 1 22 70 30 310
i "Wood" 0.6 0.05 0.25 900
</CsScore>
</CsoundSynthesizer>
