#pragma once

#include <string>

#include "game/types.h"

// A development tool that draws clips as square icons, into "export/" on the user's desktop.
namespace game::AchievementIconGenerator {

// The clip is drawn at the scale that it has, centred on black.
void GenerateIconBasedOnMC(const Clip& mc, const std::string& file_name = "", int size = 256);

// The lock and the five secrets of the sister edition.
void GenerateAchievementThumnails();

}  // namespace game::AchievementIconGenerator
