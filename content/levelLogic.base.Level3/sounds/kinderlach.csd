; A child laughs out loud.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 7 n
  i "Giggle" [$n * 0.175] 0.16 [1 - $n * 0.08] [560 - $n * 22] 1
}
i "Breath" 1.28 0.25 0.15 1300 1900
i "Giggle" 1.55 0.3 0.6 600 0.7
</CsScore>
</CsoundSynthesizer>
