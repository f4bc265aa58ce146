; Paddling and splashing.
; bake: gain 4
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
</CsInstruments>
<CsScore>
{ 6 n
  i "Splash" [$n * 0.21] 0.4 [1 - $n * 0.08] 0.3
}
</CsScore>
</CsoundSynthesizer>
