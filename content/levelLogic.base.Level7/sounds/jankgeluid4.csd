; A yelp, and some sulking.
; bake: gain -3
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
i "Bark" 0 0.12 0.3 980
{ 3 n
  i "Whistle" [0.2 + $n * 0.22] 0.17 [0.9 - $n * 0.2] 1400 1550 1150 0 0 0.3
}
</CsScore>
</CsoundSynthesizer>
