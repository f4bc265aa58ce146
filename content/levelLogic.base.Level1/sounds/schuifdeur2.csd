; The garden door slides shut, and its latch falls.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Scrape" 0 0.75 0.5 620 400 80
i "Scrape" 0 0.75 0.1 3000 2200 120
i "Thud" 0.72 0.22 0.8 95
i "Metal" 0.78 0.08 0.4 1500
</CsScore>
</CsoundSynthesizer>
