; Things that are struck, dropped, dragged and broken.

; One way in which a body rings after a blow: its share, its pitch and how long it lasts.
opcode Ring, a, iii
  iShare, iPitch, iSeconds xin
  xout oscili:a(expon:a(1, iSeconds, 0.001), min(iPitch, 15000), -1, rnd(1)) * iShare
endop

opcode Strike, a, ii
  iColour, iSeconds xin
  xout butterbp(noise:a(1, 0), iColour, iColour) * expon:a(1, iSeconds, 0.001)
endop

; The next six take a level and a pitch, and ring for as long as their note.
instr Wood
  Sound (Ring(1, p5, p3) + Ring(0.7, p5 * 1.58, p3 * 0.7) + Ring(0.5, p5 * 2.72, p3 * 0.5) + Ring(0.3, p5 * 4.4, p3 * 0.3) + Strike(p5 * 4, 0.03) * 2) * p4 * 0.4
endin

instr Metal
  aLow = Ring(1, p5, p3) + Ring(0.8, p5 * 1.013, p3) + Ring(0.8, p5 * 1.59, p3 * 0.9) + Ring(0.9, p5 * 2.14, p3 * 0.7)
  aHigh = Ring(0.7, p5 * 2.92, p3 * 0.6) + Ring(0.6, p5 * 4.06, p3 * 0.5) + Ring(0.5, p5 * 5.43, p3 * 0.4) + Ring(0.4, p5 * 7.11, p3 * 0.3)
  Sound (aLow + aHigh + Strike(4000, 0.04) * 3) * p4 * 0.2
endin

instr Glass
  Sound (Ring(1, p5, p3) + Ring(0.6, p5 * 1.47, p3 * 0.6) + Ring(0.4, p5 * 2.32, p3 * 0.4) + Strike(7000, 0.015)) * p4 * 0.35
endin

instr Stone
  Sound (Strike(p5, p3) * 3 + Ring(0.5, p5 * 0.8, p3 * 0.6) + Ring(0.4, p5 * 1.9, p3 * 0.4) + Strike(5000, 0.012) * 1.5) * p4 * 0.5
endin

instr Thud
  aBody = oscili:a(expon:a(1, p3, 0.002), p5 * (1 + expon:k(1.2, 0.06, 0.05)))
  Sound (aBody + Strike(p5 * 6, 0.07) * 1.6) * p4 * 0.8
endin

instr Bell
  Sound (Ring(1, p5, p3) + Ring(0.25, p5 * 2.76, p3 * 0.4) + Ring(0.1, p5 * 5.4, p3 * 0.15)) * linseg:a(0, 0.002, 1) * p4 * 0.4
endin

; An inflated ball: level, pitch
instr Ball
  schedule "Thud", 0, p3 * 0.6, p4, p5
  Sound (Ring(0.25, p5 * 5.1, p3) + Ring(0.2, p5 * 8.2, p3 * 0.8) + Ring(0.1, p5 * 11, p3 * 0.6) + Strike(1800, 0.02)) * p4 * 0.5
endin

; A spring or a taut mat: level, pitch at the start and at the end, wobbles a second
instr Boing
  kPitch = expon:k(p5, p3, p6) * (1 + oscili:k(expon:k(0.22, p3, 0.03), p7))
  Sound moogladder(vco2(1, kPitch), kPitch * 5, 0.45) * expon:a(1, p3, 0.004) * linseg:a(0, 0.006, 1) * p4 * 1.5
endin

; Pieces that come down over the length of the note: the instrument, level, count, lowest and highest
; pitch, and how long each rings.
instr Pieces
  Scatter strget(p4), p6, p3, p9, p5, p7, p8
endin

; Something that bounces to rest: the instrument, level, pitch, the first interval, what is left of
; it after each bounce, and how long each rings.
instr Bounces
  iWhen = 0
  iGap = p7
  while iWhen < p3 && iGap > 0.025 do
    schedule strget(p4), iWhen, p9, p5 * iGap / p7, p6 * random(0.96, 1.05)
    iWhen += iGap
    iGap *= p8
  od
endin

; Wood that sticks and slips: level, slips a second at the start, the middle and the end, resonance
instr Creak
  kRate = cosseg:k(p5, p3 * 0.5, p6, p3 * 0.5, p7) * (1 + randi:k(0.18, 14, rnd(1)))
  aSlips mpulse 1, 1 / kRate
  aBody = reson(aSlips, p8, 50, 1) + reson(aSlips, p8 * 1.7, 80, 1) + reson(aSlips, p8 * 2.9, 120, 1) + reson(aSlips, p8 * 4.6, 260, 1) * 0.5
  Sound aBody * cosseg:a(0, p3 * 0.15, 1, p3 * 0.65, 0.8, p3 * 0.2, 0) * p4 * 50
endin

; A dry hinge: level, pitch at the start, the middle and the end
instr Squeak
  kPitch = cosseg:k(p5, p3 * 0.45, p6, p3 * 0.55, p7) * (1 + randh:k(0.02, 23, rnd(1)) + randi:k(0.02, 160, rnd(1)))
  aHinge vco2 1, kPitch
  aLevel = cosseg:a(0, p3 * 0.15, 1, p3 * 0.6, 0.8, p3 * 0.25, 0) * (0.75 + randi:a(0.25, 30, rnd(1)))
  Sound (butterbp(aHinge, 1500, 900) + butterbp(aHinge, 3100, 900)) * aLevel * p4
endin

; Sliding, rolling or tearing: level, colour at the start and at the end, bumps a second
instr Scrape
  kColour expon p5, p3, p6
  aBumps = abs(randi:a(1, p7, rnd(1))) ^ 2 + 0.15
  aLevel cosseg 0, p3 * 0.15, 1, p3 * 0.65, 0.9, p3 * 0.2, 0
  Sound butterbp(butterbp(noise:a(1, 0), kColour, kColour), kColour, kColour * 2) * aBumps * aLevel * p4 * 3
endin

; level, turns a second
instr Motor
  kSpeed = p5 * (1 + randi:k(0.01, 5, rnd(1)))
  Sound (butterlp(vco2(0.5, kSpeed), 900) + butterbp(vco2(0.6, kSpeed * 6.02), 1400, 600) + butterbp(noise:a(0.3, 0), 2200, 1500)) * p4 * 0.5
endin

; A toy's rotor: level, blades a second, seconds to spin up, seconds to fade
instr Rotor
  kSpeed transeg 0.25, p6, -3, 1
  kSpeed *= 1 + oscili:k(0.04, 0.4)
  aChop = (1 - phasor:a(p5 * kSpeed)) ^ 3
  aWhine = butterbp(vco2(0.25, 520 * kSpeed), 1500, 1400)
  Sound (butterbp(noise:a(2.5, 0), 700, 800) * aChop + aWhine) * linen:a(kSpeed, 0.1, p3, p7) * p4
endin
