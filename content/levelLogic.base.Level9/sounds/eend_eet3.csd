; A duck slurps.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Splash" 0 0.35 0.5 0.12
{ 9 n
  i "Wood" [0.1 + $n * 0.055] 0.025 0.35 [1200 - $n * 30]
}
i "Quack" 0.7 0.22 0.6 235
</CsScore>
</CsoundSynthesizer>
