; A claw rips a rubbish bag.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Scrape" 0 0.45 1 1800 4200 420
i "Rustle" 0.3 0.6 0.7 4200
i "Pieces" 0.5 0.5 "Metal" 0.25 4 600 1100 0.15
</CsScore>
</CsoundSynthesizer>
