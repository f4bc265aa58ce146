; Someone comes down wooden stairs.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
{ 8 n
  i "Thud" [$n * 0.42] 0.18 [0.5 + $n * 0.06] [92 - $n * 2]
  i "Wood" [$n * 0.42 + 0.015] 0.14 [0.3 + $n * 0.05] [230 - $n * 7]
}
i "Creak" 1.3 0.3 0.15 40 90 60 420
</CsScore>
</CsoundSynthesizer>
