; A duck snaps and gulps.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.04 0.8 900
i "Wood" 0.1 0.04 0.7 980
i "Bubble" 0.25 0.13 1 240
i "Quack" 0.45 0.1 0.5 310
i "Quack" 0.6 0.1 0.4 295
</CsScore>
</CsoundSynthesizer>
