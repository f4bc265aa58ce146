; Down a steel slide.
; bake: gain -5
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Scrape" 0 0.95 0.4 700 1500 25
i "Squeak" 0.15 0.5 0.16 760 640 480
i "Whoosh" 0.1 0.9 0.4 500 1500 900
i "Metal" 0 0.6 0.2 140
</CsScore>
</CsoundSynthesizer>
