; A key goes into a lock.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Scrape" 0 0.14 0.35 3200 4500 200
i "Metal" 0.13 0.07 1 1750
i "Wood" 0.2 0.07 0.8 640
</CsScore>
</CsoundSynthesizer>
