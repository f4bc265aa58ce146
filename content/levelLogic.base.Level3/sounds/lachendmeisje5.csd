; A girl giggles.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 5 n
  i "Giggle" [$n * 0.135] 0.125 [1 - $n * 0.1] [720 - $n * 30] 0.15
}
</CsScore>
</CsoundSynthesizer>
