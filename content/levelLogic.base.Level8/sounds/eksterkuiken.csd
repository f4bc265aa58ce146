; A chick begs.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 3 n
  i "Whistle" [$n * 0.22] 0.16 1 2500 [3500 + $n * 150] 2900 75 0.05 0.4
}
</CsScore>
</CsoundSynthesizer>
