; Pliers bite through wire.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Scrape" 0 0.08 0.3 3000 5200 200
i "Stone" 0.08 0.04 1 3600
i "Metal" 0.08 0.22 0.7 2150
i "Boing" 0.09 0.3 0.12 880 820 41
</CsScore>
</CsoundSynthesizer>
