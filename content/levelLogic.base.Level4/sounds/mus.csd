; A house sparrow chirps.
; bake: gain 1
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 4 n
  i "Whistle" [$n * 0.3] 0.05 0.8 3200 4900 4200 0 0 0.3
  i "Whistle" + 0.09 1 [3600 + $n * 120] 4500 3000 90 0.06 0.3
}
</CsScore>
</CsoundSynthesizer>
