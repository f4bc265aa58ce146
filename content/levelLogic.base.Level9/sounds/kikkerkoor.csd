; The whole ditch joins in.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
</CsInstruments>
<CsScore>
{ 8 n
  i "Croak" [$n * 0.52] 0.33 0.9 40 740
  i "Croak" [0.3 + $n * 0.45] 0.18 0.5 60 1010
  i "Croak" [0.75 + $n * 0.41] 0.25 0.3 52 1280
}
{ 4 n
  i "Croak" [0.5 + $n * 1.05] 0.6 0.7 28 520
}
</CsScore>
</CsoundSynthesizer>
