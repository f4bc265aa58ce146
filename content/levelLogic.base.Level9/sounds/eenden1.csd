; Ducks protest.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 6 n
  i "Quack" [$n * 0.23] [0.22 - $n * 0.012] [1 - $n * 0.12] [265 - $n * 8]
}
{ 3 n
  i "Quack" [0.55 + $n * 0.36] 0.15 0.45 335
}
</CsScore>
</CsoundSynthesizer>
