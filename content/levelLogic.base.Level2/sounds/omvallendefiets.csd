; A bicycle goes over: frame, mudguard, bell, and a wheel that ticks on.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
i "Scrape" 0 0.3 0.25 1400 2600 90
i "Thud" 0.3 0.25 0.9 90
i "Metal" 0.3 0.6 1 310
i "Pieces" 0.3 0.6 "Metal" 0.7 16 500 2200 0.2
i "Bell" 0.42 1.4 0.6 2480
i "Bell" 0.49 1.4 0.4 2505
{ 12 n
  i "Wood" [0.9 + $n * 0.06 + $n * $n * 0.004] 0.02 0.2 2800
}
</CsScore>
</CsoundSynthesizer>
