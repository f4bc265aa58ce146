#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/elements/textbox_button.h"
#include "game/types.h"
#include "stage/display/container.h"

namespace game {

class MenuContent;
class Popup;

// One page of the menu, hidden at first. It is centred on x 0, with its title at y 0.
class MenuView : public Container {
 public:
  static constexpr double kButtonScale = 0.33;

  static std::string HolderName(std::string_view view) { return std::string(view) + "Holder"; }

  // At x 0. Its `inner` is yet to be armed; the key is also that one's instance name.
  Ref<TextboxButton> AddTextButton(Container& parent, const std::string& key);

  // The scene on which a view arms its buttons and opens its popups.
  MenuContent& menu;

 protected:
  static constexpr double kBodyTop = 50;

  MenuView(stage::Stage& stage, MenuContent& content, std::string_view view,
           const std::string& title);

  // The level type of this edition's gardens, and how many there are.
  static std::string_view EditionLevelType();
  static int GardenCount();

  // A centred line of white text.
  static Ref<TextField> CreateCaption(const std::string& key, double size, double width);
  // Running text under the title, which follows the language.
  Ref<TextField> AddParagraph(const std::string& key);
  // A tile for each garden, in rows under the title. Answers their container.
  Ref<Container> LayoutElements(const std::function<Ref<Clip>(int index)>& make_tile);
  // Puts the top middle of what the container holds at (0, y).
  static void HangCentered(Container& container, double y);
  // Runs the action now and after every change of language.
  void FollowLanguage(const Action& layout);
  // The popup layer lies under the menu.
  static void RaiseAboveMenu(Popup& popup);

  Subscriptions listening_;
};

// The places of two buttons that stand side by side around x 0.
struct ButtonPair {
  ButtonPair(const TextboxButton& left_button, const TextboxButton& right_button);

  double left;
  double right;
};

}  // namespace game
