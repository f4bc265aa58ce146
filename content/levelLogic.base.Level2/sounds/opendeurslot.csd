; A key is turned and a bolt slides back.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Pieces" 0 0.25 "Metal" 0.4 6 1900 3200 0.05
i "Scrape" 0.25 0.3 0.3 1500 2400 120
i "Metal" 0.54 0.16 1 830
i "Wood" 0.54 0.18 1 260
i "Wood" 0.72 0.08 0.4 480
</CsScore>
</CsoundSynthesizer>
