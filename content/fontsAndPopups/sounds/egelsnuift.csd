; A busy nose.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 4 n
  i "Breath" [$n * 0.13] 0.085 0.9 1500 2300
}
i "Breath" 0.62 0.24 0.8 1300 800
{ 3 n
  i "Breath" [1 + $n * 0.12] 0.08 1 1600 2500
}
</CsScore>
</CsoundSynthesizer>
