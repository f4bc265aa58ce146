; A zinc drainpipe is knocked, and rattles in its brackets.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Metal" 0 0.9 1 196
i "Thud" 0 0.2 0.6 110
i "Bounces" 0.12 0.6 "Metal" 0.35 410 0.09 0.82 0.15
</CsScore>
</CsoundSynthesizer>
