; Two barks.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Bark" 0 0.17 1 560
i "Bark" 0.26 0.2 1 510
</CsScore>
</CsoundSynthesizer>
