; A rake is drawn through leaves.
; bake: gain -8
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Scrape" 0 0.55 0.5 2100 1500 130
i "Rustle" 0.05 0.6 0.6 3600
i "Pieces" 0 0.5 "Metal" 0.08 8 1800 3000 0.06
</CsScore>
</CsoundSynthesizer>
