; The hawk is driven off.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Scream" 0 0.6 1 2900
i "Wings" 0.2 2.4 0.45 7 600
{ 8 n
  i "Scream" [0.8 + $n * 0.19] 0.12 [0.9 - $n * 0.1] [2550 - $n * 30]
}
</CsScore>
</CsoundSynthesizer>
