; A flock takes off.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Wings" 0 1.2 1 13 900
i "Wings" 0.12 1.4 0.8 17 1500
i "Wings" 0.3 1.5 0.7 9 600
</CsScore>
</CsoundSynthesizer>
