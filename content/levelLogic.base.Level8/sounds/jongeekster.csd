; A young magpie tries out its voice.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Scream" 0 0.25 0.7 1500
i "Chack" 0.3 0.16 1 1120
i "Chack" 0.52 0.2 0.9 1050
</CsScore>
</CsoundSynthesizer>
