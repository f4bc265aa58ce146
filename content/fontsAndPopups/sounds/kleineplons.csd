; Something small falls into water.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Splash" 0 0.55 1 0.25
</CsScore>
</CsoundSynthesizer>
