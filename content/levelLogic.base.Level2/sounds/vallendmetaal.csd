; A door handle drops on the paving.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Bounces" 0 1.2 "Metal" 1 1130 0.24 0.62 0.45
i "Stone" 0 0.06 0.7 1800
</CsScore>
</CsoundSynthesizer>
