; A boot comes out of the ditch, and drains.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Bubble" 0 0.25 1 130
i "Splash" 0.12 0.8 0.8 0.5
i "Trickle" 0.5 0.9 0.6 40 600 2200 0.03
</CsScore>
</CsoundSynthesizer>
