; A frog: three short, high croaks.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 3 n
  i "Croak" [$n * 0.2] 0.15 1 62 [940 + $n * 30]
}
</CsScore>
</CsoundSynthesizer>
