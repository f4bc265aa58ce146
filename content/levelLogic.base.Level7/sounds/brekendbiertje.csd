; A full bottle smashes, and fizzes.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Glass" 0 0.12 1 1250
i "Stone" 0.02 0.18 1 2700
i "Pieces" 0.02 0.6 "Glass" 0.8 28 1700 6200 0.13
i "Splash" 0.03 0.5 0.5 0.3
i "Rustle" 0.3 1.4 0.12 7000
</CsScore>
</CsoundSynthesizer>
