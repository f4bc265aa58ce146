; The first gust of the storm.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Wind" 0 5 1 520 2.2
i "Rustle" 1.4 3 0.12 3200
</CsScore>
</CsoundSynthesizer>
