; A vase rocks, falls and breaks.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Bounces" 0 0.4 "Glass" 0.4 820 0.14 0.8 0.1
i "Thud" 0.55 0.15 0.7 140
i "Stone" 0.55 0.2 1.1 1900
i "Pieces" 0.55 0.7 "Glass" 0.8 30 900 3800 0.1
i "Pieces" 0.6 0.8 "Stone" 0.4 12 1500 3500 0.05
</CsScore>
</CsoundSynthesizer>
