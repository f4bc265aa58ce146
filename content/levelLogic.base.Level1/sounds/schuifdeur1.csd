; The garden door slides open.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.05 0.5 1300
i "Scrape" 0.06 0.85 0.5 380 640 70
i "Scrape" 0.06 0.85 0.1 2200 3000 120
i "Thud" 0.88 0.14 0.35 120
</CsScore>
</CsoundSynthesizer>
