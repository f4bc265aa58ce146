; A whole heap of things comes down.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Thud" 0 0.3 1 85
i "Pieces" 0 0.9 "Wood" 0.9 16 170 700 0.18
i "Pieces" 0.08 1 "Metal" 0.5 8 350 1200 0.4
i "Rustle" 0 0.9 0.5 1500
i "Thud" 0.55 0.3 0.8 70
i "Bounces" 0.9 0.8 "Wood" 0.4 520 0.16 0.72 0.09
</CsScore>
</CsoundSynthesizer>
