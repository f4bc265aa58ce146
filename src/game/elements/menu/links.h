#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/types.h"

// The pages outside the game. A link whose address is not set is empty, and opens nothing.
namespace game {

class LevelFunctions;

void OpenLink(const std::string& address);

// In the store that suits the platform and the build: this game's page, the sister edition's, and
// that of the edition that runs.
enum class StorePage { kFront, kReview };
std::string GetStoreLink(StorePage page = StorePage::kFront);
std::string GetStoreLinkKarvel(StorePage page = StorePage::kFront);
std::string GetStoreLinkOfSpecialBuild(StorePage page = StorePage::kFront);

std::string GetDiscordLink();
// The video, from where the garden at that play position begins.
std::string GetWalkthroughLinkForLevel(int position);

// Raises buttonClicked with this name, upon which the menu opens the store.
inline constexpr std::string_view kReviewButton = "review";
void AskForReview();

// Arms the panel's eight buttons to the author's, the studio's and the community's pages. One of
// them follows the language for as long as the answer is held.
Subscription ArmSocialLinks(LevelFunctions& scene, Clip& panel,
                            std::optional<double> scale_offset = {});

}  // namespace game
