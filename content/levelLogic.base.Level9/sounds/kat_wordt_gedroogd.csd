; A towel, a hair dryer, and a cat with an opinion.
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "things.orc"
</CsInstruments>
<CsScore>
{ 8 n
  i "Scrape" [$n * 0.2] 0.18 0.2 900 1500 300
}
i "Meow" 0.5 0.9 0.8 480 700 400 1.1 0.2
i "Wood" 1.75 0.04 0.4 1700
i "Motor" 1.8 2.6 0.3 190
i "Breath" 1.7 2.9 0.4 1200 1500
i "Meow" 2.4 1.4 1 520 900 420 1 0.25
i "Wood" 4.38 0.04 0.4 1500
</CsScore>
</CsoundSynthesizer>
