; Two magpies mob the hawk.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
{ 6 n
  i "Chatter" [$n * 1.7] 0.9 1 [780 + $n * 8] 12
  i "Chatter" [0.7 + $n * 1.75] 0.7 0.8 [920 - $n * 12] 14
  i "Wings" [0.3 + $n * 1.7] 1.1 0.2 9 800
}
</CsScore>
</CsoundSynthesizer>
