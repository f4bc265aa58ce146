; The dog pants.
; bake: gain -7
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 16 n
  i "Breath" [$n * 0.3] 0.14 1 950 820
  i "Breath" [$n * 0.3 + 0.16] 0.11 0.55 1200 1450
}
</CsScore>
</CsoundSynthesizer>
