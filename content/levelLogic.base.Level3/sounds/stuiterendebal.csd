; A football bounces on paving.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Bounces" 0 2 "Ball" 1 115 0.44 0.68 0.22
</CsScore>
</CsoundSynthesizer>
