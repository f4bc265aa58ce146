; A pane breaks, and its pieces land.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Stone" 0 0.25 1.2 3200
i "Thud" 0 0.12 0.5 150
i "Pieces" 0 0.25 "Glass" 0.9 40 1800 7500 0.2
i "Pieces" 0.3 1.1 "Glass" 0.6 45 2400 8500 0.16
</CsScore>
</CsoundSynthesizer>
