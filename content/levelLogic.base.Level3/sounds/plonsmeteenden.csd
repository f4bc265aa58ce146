; A boy lands in the ditch, among ducks.
; bake: gain 4
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "elements.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Splash" 0 1.7 1 1.3
i "Wings" 0.4 1.6 0.25 9 700
{ 5 n
  i "Quack" [0.45 + $n * 0.24] 0.18 [0.9 - $n * 0.12] [270 - $n * 9]
  i "Quack" [0.8 + $n * 0.3] 0.15 0.4 330
}
</CsScore>
</CsoundSynthesizer>
