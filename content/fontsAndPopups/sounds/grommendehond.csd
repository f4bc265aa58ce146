; A small dog growls.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Growl" 0 1.5 1 34 480 0.25
</CsScore>
</CsoundSynthesizer>
