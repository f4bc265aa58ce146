; A pike slaps the water with its tail.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Stone" 0 0.1 0.9 1200
i "Splash" 0.01 0.9 1 0.65
</CsScore>
</CsoundSynthesizer>
