; A goldfish's leap and its dive.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Splash" 0 0.25 0.5 0.08
i "Splash" 0.3 0.5 1 0.18
</CsScore>
</CsoundSynthesizer>
