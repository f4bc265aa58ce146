; An empty can bounces and rolls away.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Bounces" 0 1.1 "Metal" 1 690 0.27 0.64 0.14
i "Scrape" 0.7 0.9 0.12 2100 1700 45
</CsScore>
</CsoundSynthesizer>
