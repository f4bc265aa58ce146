; A stone is set down on stone.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Stone" 0 0.14 1 900
i "Thud" 0 0.18 0.7 130
i "Stone" 0.11 0.08 0.45 1150
i "Scrape" 0.14 0.22 0.2 1300 900 150
</CsScore>
</CsoundSynthesizer>
