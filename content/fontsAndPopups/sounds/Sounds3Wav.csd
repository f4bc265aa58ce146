; Yes: three quick chimes up a major chord.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Bell" 0 0.5 1 784
i "Bell" 0.07 0.5 1 988
i "Bell" 0.14 0.8 1 1175
</CsScore>
</CsoundSynthesizer>
