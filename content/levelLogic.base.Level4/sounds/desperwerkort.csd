; The sparrowhawk calls as it lands.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Wings" 0 0.7 0.3 8 600
{ 5 n
  i "Scream" [0.1 + $n * 0.16] 0.11 1 [2600 - $n * 40]
}
</CsScore>
</CsoundSynthesizer>
