; A switch.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Wood" 0 0.03 0.6 1900
i "Stone" 0.045 0.04 1 2600
i "Wood" 0.045 0.06 0.6 720
</CsScore>
</CsoundSynthesizer>
