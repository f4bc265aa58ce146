; A duck dabbles, and approves.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Pieces" 0 0.45 "Bubble" 0.7 14 600 1600 0.04
{ 6 n
  i "Wood" [$n * 0.07] 0.03 0.4 1050
}
i "Quack" 0.55 0.15 0.7 280
</CsScore>
</CsoundSynthesizer>
