; Animals and children: a pitch contour through a mouth that opens and closes.

; kRough adds the rattle of a strained throat, kBreath the air that passes it.
opcode Throat, a, kkk
  kPitch, kRough, kBreath xin
  kPitch *= 1 + randi(0.012 + 0.1 * kRough, 70 + 500 * kRough, rnd(1)) + randi(0.015, 9, rnd(1))
  aBuzz gbuzz 1, kPitch, 9000 / kPitch, 1, 0.86, ftgenonce(0, 0, 16384, 11, 1)
  aRattle = 1 - kRough * (0.5 + oscili:a(0.5, kPitch * 0.47))
  xout aBuzz * aRattle * 2.5 + noise:a(kBreath, 0.2)
endop

opcode Mouth, a, akkk
  aThroat, kFirst, kSecond, kThird xin
  xout butterbp(aThroat, kFirst, kFirst * 0.35) + 0.9 * butterbp(aThroat, kSecond, kSecond * 0.22) + 0.5 * butterbp(aThroat, kThird, kThird * 0.2)
endop

; level, pitch at the start, the top and the end, size of the head (1: Zeph), roughness
instr Meow
  kPitch cosseg p5, p3 * 0.28, p6, p3 * 0.3, p6 * 0.96, p3 * 0.42, p7
  kFirst cosseg 450, p3 * 0.14, 700, p3 * 0.3, 1350, p3 * 0.26, 1150, p3 * 0.3, 550
  kSecond cosseg 2700, p3 * 0.16, 3000, p3 * 0.34, 2100, p3 * 0.5, 1150
  aLevel cosseg 0, p3 * 0.06, 0.35, p3 * 0.2, 1, p3 * 0.4, 0.85, p3 * 0.34, 0
  Sound Mouth(Throat(kPitch, p9, 0.05), kFirst / p8, kSecond / p8, 4100 / p8) * aLevel * p4
endin

; level, pulses a second, the mouth's resonance, how much of it is hiss
instr Growl
  kSwell cosseg 0, p3 * 0.2, 1, p3 * 0.55, 0.85, p3 * 0.25, 0
  kRate = p5 * (0.85 + 0.25 * kSwell + randi:k(0.1, 7, rnd(1)))
  aPulses = (1 - phasor:a(kRate)) ^ 3
  aThroat Throat kRate * 4, 0.6, p7
  Sound Mouth(aThroat * aPulses, p6 * (0.8 + 0.3 * kSwell), p6 * 2.6, p6 * 5) * kSwell * p4 * 2
endin

; level, pitch
instr Bark
  kPitch cosseg p5 * 0.7, p3 * 0.22, p5 * 1.15, p3 * 0.78, p5 * 0.55
  kOpen cosseg 0.55, p3 * 0.25, 1, p3 * 0.75, 0.5
  aLevel transeg 0, 0.012, 0, 1, p3 - 0.012, -2, 0
  Sound tanh(Mouth(Throat(kPitch, 0.45, 0.5), 1050 * kOpen, 1900 * kOpen, 3000) * aLevel * 4) * p4
endin

; A nearly pure call: level, pitch at the start, the middle and the end, trill rate and depth, edge
instr Whistle
  kPitch = cosseg:k(p5, p3 * 0.4, p6, p3 * 0.6, p7) * (1 + oscili:k(p9, p8) + randi:k(0.008, 40, rnd(1)))
  aLevel cosseg 0, p3 * 0.18, 1, p3 * 0.5, 0.8, p3 * 0.32, 0
  aTone = oscili:a(1, kPitch) + oscili:a(p10, kPitch * 2) + oscili:a(p10 * p10, kPitch * 3)
  Sound aTone * aLevel * p4 * 0.4
endin

; One syllable of a magpie's chatter: level, pitch
instr Chack
  kPitch line p5 * 1.1, p3, p5 * 0.85
  aLevel transeg 0, 0.006, 0, 1, p3 - 0.006, -1.5, 0
  Sound Mouth(Throat(kPitch, 0.85, 0.6), p5 * 2.1, p5 * 4.2, p5 * 6.2) * aLevel * p4
endin

; level, pitch, syllables a second
instr Chatter
  iWhen = 0
  while iWhen < p3 do
    schedule "Chack", iWhen, 0.72 / p6, p4 * random(0.75, 1), p5 * random(0.95, 1.05) * (1.04 - 0.08 * iWhen / p3)
    iWhen += random(0.94, 1.06) / p6
  od
endin

; A hawk's scream: level, pitch
instr Scream
  kPitch cosseg p5 * 0.8, p3 * 0.15, p5, p3 * 0.85, p5 * 0.78
  aLevel cosseg 0, p3 * 0.1, 1, p3 * 0.4, 0.7, p3 * 0.5, 0
  Sound Mouth(Throat(kPitch, 0.22, 0.25), kPitch, kPitch * 2, kPitch * 3) * aLevel * p4
endin

; level, pitch
instr Quack
  kPitch cosseg p5 * 0.9, p3 * 0.3, p5 * 1.08, p3 * 0.7, p5 * 0.8
  kOpen cosseg 0.65, p3 * 0.3, 1, p3 * 0.7, 0.85
  aLevel linseg 0, 0.015, 1, p3 * 0.6, 0.8, p3 * 0.4 - 0.015, 0
  Sound butterhp(Mouth(Throat(kPitch, 0.3, 0.15), 1150 * kOpen, 1900 * kOpen, 2800), 700) * aLevel * p4 * 1.5
endin

; level, pulses a second, the resonance of the cheeks
instr Croak
  kOpen cosseg 0.75, p3 * 0.45, 1.1, p3 * 0.55, 0.9
  aPulses = (1 - phasor:a(p5 * kOpen)) ^ 4
  aLevel cosseg 0, p3 * 0.25, 1, p3 * 0.6, 0.9, p3 * 0.15, 0
  Sound Mouth(Throat(p6 * 0.33, 0.15, 0.05) * aPulses, p6 * kOpen, p6 * 2.3 * kOpen, p6 * 3.4) * aLevel * p4 * 3
endin

; A child's "ha" (p6 = 1) or "hee" (p6 = 0): level, pitch, vowel
instr Giggle
  kPitch cosseg p5 * 1.06, p3 * 0.45, p5 * 1.1, p3 * 0.55, p5 * 0.88
  aVoiced linseg 0, p3 * 0.22, 0, p3 * 0.12, 1, p3 * 0.3, 0.7, p3 * 0.36, 0
  aBreath = noise:a(0.3, 0.3) * linseg:a(0, p3 * 0.15, 1, p3 * 0.85, 0)
  Sound Mouth(Throat(kPitch, 0.04, 0.08) * aVoiced + aBreath, 550 + 500 * p6, 2900 - 1200 * p6, 3700) * p4
endin

; A sniff, a pant or a hiss: level, colour at the start and at the end
instr Breath
  kColour expon p5, p3, p6
  aLevel cosseg 0, p3 * 0.45, 1, p3 * 0.55, 0
  Sound Mouth(noise:a(1, 0), kColour, kColour * 1.7, kColour * 2.8) * aLevel * p4
endin
