; A blackbird on a roof at daybreak: fluted phrases, each with a twitter at its end.
; Far off, the carillon of the church plays Zeph's theme.
; bake: loop
<CsoundSynthesizer>
<CsInstruments>
#include "room.orc"
#include "voices.orc"
#include "elements.orc"
#include "things.orc"
giTail = 0
giEcho = 0.35

; Takes its pitch as octave.semitone.
instr Carillon
  schedule "Bell", 0, p3, 0.3, cpspch(p4 + 1)
endin
</CsInstruments>
<CsScore>
i "Wind" 0 34 0.035 330 0.01
{ 2 v
  b [$v * 16.5]
  i "Whistle" 0.8 0.26 1 1750 2050 1980 0 0 0.06
  i "Whistle" + 0.16 0.9 2450 2600 2350 0 0 0.06
  i "Whistle" + 0.3 1 1650 [1550 + $v * 300] 2100 0 0 0.06
  i "Whistle" + 0.24 0.9 2300 2350 2250 38 0.05 0.06
  i "Whistle" 1.85 0.34 0.3 5600 6600 5200 46 0.1 0
  i "Whistle" 4.6 0.18 0.9 2200 2750 2700 0 0 0.06
  i "Whistle" + 0.18 0.9 2050 1850 1800 0 0 0.06
  i "Whistle" + 0.18 0.9 2200 2750 2700 0 0 0.06
  i "Whistle" + 0.4 1 1900 1700 [2400 - $v * 800] 22 0.03 0.06
  i "Whistle" 5.65 0.09 0.3 6800 5200 4600 0 0 0
  i "Whistle" + 0.09 0.3 6800 5200 4600 0 0 0
  i "Whistle" + 0.22 0.25 4800 6200 7000 60 0.06 0
  i "Whistle" 7.4 0.5 0.12 3900 4300 3700 14 0.12 0
  i "Whistle" 9.1 0.42 1 1500 1900 [2250 + $v * 250] 0 0 0.08
  i "Whistle" 9.56 0.13 0.8 2900 2700 2500 0 0 0.05
  i "Whistle" + 0.13 0.8 2500 2300 2150 0 0 0.05
  i "Whistle" + 0.36 1 1850 2000 1750 30 0.06 0.06
  i "Whistle" 10.3 0.28 0.25 6200 5000 6400 52 0.1 0
  i "Whistle" 12.9 0.2 0.9 2600 2100 2050 0 0 0.06
  i "Whistle" 13.14 0.2 0.9 2600 2100 2050 0 0 0.06
  i "Whistle" + 0.15 0.8 1700 1750 2000 0 0 0.06
  i "Whistle" + 0.45 1 2300 [2900 - $v * 400] 2450 26 0.035 0.05
  i "Whistle" 14.05 0.3 0.28 5200 7000 5800 40 0.12 0
  i "Whistle" 15.4 0.6 0.1 4200 3800 4400 11 0.14 0
}
b 1
; the tune
i "Carillon" 0 3.5 8.02
i "Carillon" 1 3.5 8.07
i "Carillon" 2 3.5 8.11
i "Carillon" 3 3.5 8.09
i "Carillon" 3.5 3.5 8.07
i "Carillon" 4 3.5 8.04
i "Carillon" 5 3.5 8.07
i "Carillon" 6 3.5 9.00
i "Carillon" 8 3.5 8.11
i "Carillon" 9 3.5 9.02
i "Carillon" 10 3.5 8.11
i "Carillon" 10.5 3.5 8.09
i "Carillon" 11 3.5 8.07
i "Carillon" 12 3.5 8.09
i "Carillon" 13 3.5 8.02
i "Carillon" 16 3.5 8.02
i "Carillon" 17 3.5 8.07
i "Carillon" 18 3.5 8.11
i "Carillon" 19 3.5 8.09
i "Carillon" 19.5 3.5 8.07
i "Carillon" 20 3.5 8.04
i "Carillon" 21 3.5 8.07
i "Carillon" 22 3.5 9.04
i "Carillon" 24 3.5 9.02
i "Carillon" 25 3.5 8.11
i "Carillon" 25.5 3.5 8.07
i "Carillon" 26 3.5 8.09
i "Carillon" 27 3.5 8.06
i "Carillon" 28 3.5 8.07
; its harmony
i "Carillon" 0 4.5 6.07
i "Carillon" . . 7.11
i "Carillon" 4 4.5 7.00
i "Carillon" . . 7.07
i "Carillon" 8 4.5 6.11
i "Carillon" . . 7.07
i "Carillon" 12 4.5 7.02
i "Carillon" . . 7.06
i "Carillon" 16 4.5 6.07
i "Carillon" . . 7.11
i "Carillon" 20 4.5 7.00
i "Carillon" . . 7.07
i "Carillon" 24 4.5 7.02
i "Carillon" . . 7.11
i "Carillon" 26 4.5 7.02
i "Carillon" . . 8.00
i "Carillon" 28 4.5 6.07
i "Carillon" . . 7.11
</CsScore>
</CsoundSynthesizer>
