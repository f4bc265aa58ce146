; The dog goes for the letterbox.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Growl" 0 0.4 1 44 600 0.4
{ 6 n
  i "Bark" [0.35 + $n * 0.21 + $n * $n * 0.008] 0.16 0.6 [600 - $n * 14]
}
</CsScore>
</CsoundSynthesizer>
