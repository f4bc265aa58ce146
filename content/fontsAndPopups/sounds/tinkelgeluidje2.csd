; A secret: a run of little bells that ends in a shimmer.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Bell" 0 1.5 0.8 1047
i "Bell" 0.11 1.5 0.8 1319
i "Bell" 0.22 1.5 0.8 1568
i "Bell" 0.33 1.5 0.8 1976
i "Bell" 0.44 2 0.9 2349
i "Bell" 0.72 2 0.7 1976
i "Bell" 0.9 3.2 1 2637
i "Bell" 0.9 3.2 0.6 523
i "Bell" 0.92 3.2 0.5 784
i "Pieces" 0.9 2 "Bell" 0.16 26 3500 7000 0.6
</CsScore>
</CsoundSynthesizer>
