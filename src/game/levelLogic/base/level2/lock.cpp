#include <string>

#include "game/levelLogic/base/level2/level2.h"
#include "game/settings.h"

namespace game {
namespace {

// The painter's brush says so.
constexpr std::string_view kCombination = "4172";

constexpr int kWheels = 4;
constexpr int kLockOpens = 3;
constexpr int kBicycleUnlocked = 2;

// A wheel shows digit d on this frame.
int FrameOfDigit(int digit) { return 1 + 4 * digit; }

// The wheel's number is the fifth character of its button's name, "knop1" to "knop4".
int WheelOf(const DisplayObject& button) { return button.name().at(4) - '0'; }

}  // namespace

int& Level2::Digit(int wheel) {
  int* const digits[kWheels] = {&telop1, &telop2, &telop3, &telop4};
  return *digits[wheel - 1];
}

std::string Level2::DialledCode() const {
  return std::to_string(telop1) + std::to_string(telop2) + std::to_string(telop3) +
         std::to_string(telop4);
}

// The wheels stand where the player left them, also after a restart.
void Level2::OfferLock(Popup& lock) {
  for (int wheel = 1; wheel <= kWheels; ++wheel) {
    Clip& getal = lock.GetClip("getal" + std::to_string(wheel));
    GotoAndStop(getal, FrameOfDigit(Digit(wheel)));
    const Weak<Clip> turning = stage::RefTo(getal);
    OnClick(
        lock.Get<Button>("knop" + std::to_string(wheel)),
        [this, &lock](DisplayObject& button) { TurnWheel(lock, button); }, kStays,
        [this, turning] {
          const Ref<Clip> alive = turning.lock();
          return alive && !IsPlaying(*alive);
        });
  }
  OnClosePopup(lock, [] { trace("popupfietsslot closed"); });
  RequestCamera("level2_bikeLockPopupOpen");
}

// Only a turn can open the lock: the right numbers dialled before the brush was seen stay shut.
void Level2::TurnWheel(Popup& lock, DisplayObject& button) {
  const int wheel = WheelOf(button);
  int& digit = Digit(wheel);
  digit = (digit + 1) % 10;
  lock.GetClip("getal" + std::to_string(wheel)).Play();
  if (DialledCode() == kCombination && kwastgezien) OpenLock(lock);
}

void Level2::OpenLock(Popup& lock) {
  PlaySound("openlock"_sound);
  RemoveAllClicksOnMC(lock);
  lock.PlayFrom(kLockOpens);
  CanClosePopup(false);
  OnSecondsPassed(settings().MOBILE ? 1 : 0.5, [this] {
    if (!IsPopupOpen()) return;
    ClosePopup();
    GotoAndStop(fiets, kBicycleUnlocked);
    GotoStep(4);
  });
  RequestCamera("level2_bikeLockSolved");
}

}  // namespace game
