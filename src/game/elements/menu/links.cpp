/*
 * Works out the addresses the game can open and hooks them to buttons. Store links pass through
 * LinkInto, which picks a page by operating system first and by build flags second; the public
 * store functions differ in the edition whose addresses they hand it. Missing addresses travel
 * through as empty strings rather than as errors. ArmSocialLinks arms a whole panel at once, and
 * keeps one button in step with the language through the subscription it returns.
 */
#include "game/elements/menu/links.h"

#include <array>
#include <span>
#include <utility>

#include "game/level_functions.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "game/tools/helper.h"
#include "game/tools/language_class.h"

namespace game {
namespace {

// Seconds into each edition's video, by play position. They go with the videos' addresses.
constexpr std::array kWalkthroughTimes{0, 1, 92, 274, 384, 564, 800, 908, 1090, 1377};
constexpr std::array kWalkthroughTimesKarvel{0, 36, 116, 186, 353, 456};

std::string WithQuery(const std::string& address, const std::string& query) {
  // A query is not hung on an empty address, because "?t=0" alone would no longer count as unset.
  return address.empty() ? address : address + "?" + query;
}

// The details page of the application. Without an id the page is taken as it stands.
std::string GooglePlayLink(const StorePages& store) {
  if (store.googlePlay.empty() || store.googlePlayId.empty()) return store.googlePlay;
  // An address that already has a query is extended with "&id=", any other starts one with "?id=".
  const char separator = store.googlePlay.find('?') == std::string::npos ? '?' : '&';
  return store.googlePlay + separator + "id=" + store.googlePlayId;
}

std::string LinkInto(const StorePages& store, StorePage page) {
  const std::string os = Helper::getOS();
  if (os == "AND") return GooglePlayLink(store);
  if (os == "IOS") {
    // The App Store is the one shop here with a separate review address; elsewhere `page` makes no
    // difference.
    return page == StorePage::kReview ? WithQuery(store.appStore, "action=write-review")
                                      : store.appStore;
  }
  if (os != "WIN" && os != "MAC" && os != "LNX") return "";
  if (settings().STEAM) return store.steam;
  return settings().GOG ? store.gog : store.itch;
}

}  // namespace

void OpenLink(const std::string& address) { theStage().platform().system().OpenAddress(address); }

std::string GetStoreLink(StorePage page) { return LinkInto(settings().addresses.base.store, page); }

std::string GetStoreLinkKarvel(StorePage page) {
  return LinkInto(settings().addresses.karvel.store, page);
}

std::string GetStoreLinkOfSpecialBuild(StorePage page) {
  return settings().IsKarvel() ? GetStoreLinkKarvel(page) : GetStoreLink(page);
}

std::string GetDiscordLink() { return settings().edition().chatInvite; }

std::string GetWalkthroughLinkForLevel(int position) {
  std::span<const int> times = kWalkthroughTimes;
  if (settings().IsKarvel()) times = kWalkthroughTimesKarvel;
  // Position 2 gives "t=92", or "t=116" in the sister edition. A position outside the table starts
  // the video at 0.
  const int seconds = position >= 0 && position < std::ssize(times) ? times[position] : 0;
  return WithQuery(settings().edition().walkthroughVideo, "t=" + std::to_string(seconds));
}

void AskForReview() { bus().buttonClicked.Execute(kReviewButton); }

Subscription ArmSocialLinks(LevelFunctions& scene, Clip& panel,
                            std::optional<double> scale_offset) {
  const Addresses& pages = settings().addresses;
  const std::pair<const char*, std::string> links[] = {
      {"buttonTorveInsta", pages.authorInstagram}, {"buttonTorveFb", pages.authorFacebook},
      {"buttonTorveWebsite", pages.authorWebsite}, {"buttonQVInsta", pages.studioInstagram},
      {"buttonQVFb", pages.studioFacebook},        {"buttonQVTwitter", pages.studioTwitter},
      {"buttonQVWebsite", pages.studioWebsite},    {"buttonDiscord", GetDiscordLink()}};
  for (const auto& [name, address] : links) {
    Clip& button = panel.GetClip(name);
    ValuesOf(button).scaleOffset = scale_offset;
    scene.GotoLinkOnClickButton(button, address);
  }

  // The studio meets its Russian players elsewhere.
  const auto follow = [&scene, &pages,
                       &button = panel.GetClip("buttonQVFb")](const std::string& language) {
    const bool russian = language == "ru";
    button.StopAt(russian ? 2 : 1);
    scene.GotoLinkOnClick(button, russian ? pages.studioVk : pages.studioFacebook);
  };
  // Registering alone would wait for the next change, so the current language is applied by hand.
  // `follow` holds references to the scene and the button, which must outlive the returned
  // subscription.
  follow(LanguageClass::me->getLanguageShort());
  return bus().ChangedLanguage.Register(follow);
}

}  // namespace game
