; The awning's motor.
; bake: loop
; bake: gain -5
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
giTail = 0
</CsInstruments>
<CsScore>
i "Motor" 0 4.5 1 96
{ 9 n
  i "Creak" [$n * 0.5] 0.3 0.12 30 50 30 620
}
</CsScore>
</CsoundSynthesizer>
