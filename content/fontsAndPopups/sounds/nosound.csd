; Silence, for a random choice that should sometimes play nothing.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
</CsInstruments>
<CsScore>
i "Wait" 0 0.1
</CsScore>
</CsoundSynthesizer>
