; Three yaps.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 3 n
  i "Bark" [$n * 0.2] 0.13 1 [660 - $n * 25]
}
</CsScore>
</CsoundSynthesizer>
