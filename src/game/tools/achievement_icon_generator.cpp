/*
 * Draws clips centred on square black images and writes them as PNG files to an export folder on
 * the desktop, one for the lock and one for each listed secret.
 */
#include "game/tools/achievement_icon_generator.h"

#include "game/run.h"
#include "stage/display/clip.h"
#include "stage/draw/snapshot.h"

namespace game::AchievementIconGenerator {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr double kSecretDiagonal = 0.8 * 311;

}  // namespace

void GenerateIconBasedOnMC(const Clip& mc, const std::string& file_name, int size) {
  // The bounds already include the clip's own transform, so the shift is applied after it. A
  // centre at (40, 30) in an icon of 100 moves by (10, 20).
  const Point to_centre = Point{size / 2.0, size / 2.0} - mc.BoundsInParent().center();
  stage::Image icon({size, size}, kOpaqueBlack);
  stage::DrawInto(icon, mc, Matrix::Translation(to_centre) * mc.transform().ToMatrix());

  platform::Files& files = theStage().platform().files();
  files.Replace(files.PathOf(platform::Folder::kDesktop) + "/export/" + file_name +
                    std::to_string(size) + ".png",
                stage::EncodePng(icon));
}

void GenerateAchievementThumnails() {
  const auto lock = Make<Clip>("LockMC");
  lock->SetScale(2);
  GenerateIconBasedOnMC(*lock, "iconLocked");

  int number = 0;
  for (const char* symbol :
       {"popupgroenekat", "popupdraak", "popupmistletoe", "popupkatinkribbe", "popupsneeuwman"}) {
    const auto secret = Make<Clip>(symbol);
    // Evens out the sizes by diagonal: art of 300 by 400 has a diagonal of 500 and gets 248.8 /
    // 500, about 0.5.
    secret->SetScale(kSecretDiagonal / std::hypot(secret->width(), secret->height()));
    // Numbers follow the order of the list, so reordering it renames the files.
    GenerateIconBasedOnMC(*secret, "icon" + std::to_string(++number) + "Unlocked");
  }
}

}  // namespace game::AchievementIconGenerator
