; A sprung flap clatters shut.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Squeak" 0 0.1 0.25 1100 1400 1300
i "Bounces" 0.1 0.9 "Metal" 1 620 0.15 0.74 0.1
i "Bounces" 0.1 0.9 "Wood" 0.7 330 0.15 0.74 0.07
</CsScore>
</CsoundSynthesizer>
