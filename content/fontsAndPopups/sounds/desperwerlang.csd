; The sparrowhawk comes over: wings, a long swoop and its kek-kek-kek.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
i "Wings" 0 1.6 0.35 7 600
i "Whoosh" 0.6 2.4 0.5 300 1700 400
{ 9 n
  i "Scream" [0.5 + $n * 0.17] 0.12 1 [2500 - $n * 25]
}
i "Scream" 2.3 0.9 1 2700
i "Whoosh" 2.9 2 0.35 400 1400 300
{ 6 n
  i "Scream" [3.7 + $n * 0.18] 0.12 [0.7 - $n * 0.08] 2400
}
</CsScore>
</CsoundSynthesizer>
