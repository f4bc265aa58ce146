; What every piece needs: the format, a fixed seed, and the air of a back garden.
sr = 44100
ksmps = 10
nchnls = 1
0dbfs = 1
seed 7

giTail init 1.2   ; seconds left for the echo; a loop sets it to 0
giEcho init 0.12
gaAir init 0

; Every instrument ends in this.
opcode Sound, 0, a
  aSignal xin
  gaAir += aSignal * 0.05
  if giTail > 0 then
    schedule "Wait", 0, p3 + giTail
  endif
endop

; The same note as the caller's, scattered: `count` grains within `spread` seconds, thinning out.
; The instrument gets a level and a pitch between the two given.
opcode Scatter, 0, Siiiiii
  SGrain, iCount, iSpread, iLength, iLevel, iLow, iHigh xin
  iIndex = 0
  while iIndex < iCount do
    iWhen = random(0, 1) ^ 1.7
    iPitch = iLow * (iHigh / iLow) ^ random(0, 1)
    schedule SGrain, iWhen * iSpread, iLength * random(0.5, 1.3), iLevel * random(0.25, 1) * (1 - 0.8 * iWhen), iPitch
    iIndex += 1
  od
  schedule "Wait", 0, iSpread + iLength
endop

instr Wait
endin

instr Air
  aLeft, aRight reverbsc gaAir, gaAir, 0.62, 6500
  out butterhp(gaAir + aLeft * giEcho, 35)
  clear gaAir
endin
schedule "Air", 0, -1
