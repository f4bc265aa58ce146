; One bark.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Bark" 0 0.2 1 520
</CsScore>
</CsoundSynthesizer>
