; Water, wind, leaves and thunder.

; A bubble rises in pitch as it nears the surface: level, pitch
instr Bubble
  Sound oscili:a(expon:a(1, p3, 0.004) * linseg:a(0, 0.002, 1), expon:k(p5, p3, p5 * 1.9)) * p4 * 0.5
endin

; level, size (0.1: a crumb; 1: a cat)
instr Splash
  schedule "Bubble", 0.02, 0.09 + 0.12 * p5, p4 * 1.2, 900 / (1 + 6 * p5)
  Scatter "Bubble", 6 + 110 * p5, p3, 0.06, p4 * 0.45, 900 - 550 * p5, 3800
  aSpray = butterbp(noise:a(1, 0), expon:k(3200, p3, 1500), 4000) * (0.6 + randi:a(0.4, 45, rnd(1)))
  Sound aSpray * expseg:a(0.01, 0.02, 1, p3 * 0.12, 0.45, p3 * 0.1, 0.6, p3 * 0.75, 0.004) * p4 * (0.2 + p5)
endin

; Running water: level, bubbles a second, their lowest and highest pitch, spray
instr Trickle
  iIndex = 0
  while iIndex < p5 * p3 do
    schedule "Bubble", random(0, p3 - 0.06), random(0.02, 0.06), p4 * random(0.2, 0.9) ^ 2, p6 * (p7 / p6) ^ random(0, 1)
    iIndex += 1
  od
  Sound butterbp(noise:a(p8, 0), 4200, 4500) * (0.8 + randi:a(0.2, 18, rnd(1))) * linen:a(p4, 0.03, p3, 0.03)
endin

; Something passing through the air: level, colour at the start, at its nearest and at the end
instr Whoosh
  kColour cosseg p5, p3 * 0.45, p6, p3 * 0.55, p7
  Sound butterbp(pinker(), kColour, kColour * 0.8) * cosseg:a(0, p3 * 0.45, 1, p3 * 0.55, 0) * p4 * 4
endin

; level, beats a second, colour
instr Wings
  aBeats = oscili:a(0.5, line:k(p5, p3, p5 * 0.8)) + 0.5
  Sound butterbp(pinker(), p6, p6 * 1.5) * aBeats ^ 5 * linen:a(p4 * 5, 0.05, p3, p3 * 0.7)
endin

; Leaves, paper or litter: level, colour
instr Rustle
  aCrackle = butterbp(dust2:a(6, 700), p5, p5) + butterbp(noise:a(0.5, 0), p5, p5)
  Sound aCrackle * (0.25 + abs(randi:a(0.75, 11, rnd(1)))) * cosseg:a(0, p3 * 0.15, 1, p3 * 0.85, 0) * p4
endin

; level, the pitch about which it howls, seconds to rise and fall
instr Wind
  kGust = 0.6 + jspline:k(0.4, 0.15, 0.6)
  kHowl = p5 * (0.55 + kGust * 0.8)
  aRush = butterlp(pinker(), 400 + 1500 * kGust * kGust)
  aHowl = butterbp(noise:a(1, 0), kHowl, 22) + 0.6 * butterbp(noise:a(1, 0), kHowl * 1.52, 30)
  Sound (aRush + aHowl * 1.8) * kGust * linen:a(p4 * 2, p6, p3, p6)
endin

; level
instr Thunder
  aCrack = butterlp(noise:a(1, 0.3), expon:k(6000, 1, 1200)) * abs(randh:a(1, 55, rnd(1))) * expon:a(1, 1.6, 0.004)
  aRoll = butterlp(pinker(), expon:k(900, p3, 120)) * (0.35 + abs(randi:a(1, 4.5, rnd(1)))) * transeg:a(0, 0.12, 0, 1, p3 - 0.12, -2.5, 0)
  Sound tanh(aCrack * 1.5 + aRoll * 5) * p4
endin
