; The mower's blade meets the stone, and the motor gives up.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Metal" 0 0.6 1 740
i "Stone" 0 0.15 1 1400
i "Bounces" 0.07 0.6 "Metal" 0.5 1020 0.07 0.88 0.09
i "Boing" 0.05 0.9 0.35 150 48 19
</CsScore>
</CsoundSynthesizer>
