; The Sphynx: hoarse, low and aristocratic.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Meow" 0 1.15 1 360 500 300 1.15 0.4
</CsScore>
</CsoundSynthesizer>
