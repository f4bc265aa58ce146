; Purring, in and out.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 3 n
  i "Growl" [$n * 1.7] 0.95 1 24 190 0.5
  i "Growl" [0.9 + $n * 1.7] 0.75 0.65 27 250 0.9
}
</CsScore>
</CsoundSynthesizer>
