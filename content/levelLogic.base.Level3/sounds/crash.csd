; A toy comes to grief.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Thud" 0 0.2 0.8 120
i "Stone" 0 0.2 1 1700
i "Pieces" 0 0.6 "Wood" 0.8 18 600 2200 0.07
i "Rustle" 0 0.4 0.5 2600
i "Boing" 0.15 0.6 0.2 420 300 22
</CsScore>
</CsoundSynthesizer>
