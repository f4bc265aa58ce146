; A dustbin lid falls and wobbles to rest.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Metal" 0 0.9 1 236
i "Thud" 0 0.2 0.6 100
i "Bounces" 0.3 1.6 "Metal" 0.6 305 0.2 0.85 0.28
</CsScore>
</CsoundSynthesizer>
