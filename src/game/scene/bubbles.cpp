/*
 * Creates a scene's speech bubbles, places them and takes them away. live_ owns those on show,
 * while last_ merely watches the newest, so RemoveLast finds null once that one is gone.
 */
#include "game/scene/bubbles.h"

#include <algorithm>
#include <utility>

#include "game/controllers/graphics_controller.h"
#include "game/elements/text_bubble.h"
#include "game/level_functions.h"
#include "game/settings.h"
#include "game/tools/callback_event.h"
#include "stage/motion/tweens.h"

namespace game {

Ref<TextBubble> Bubbles::Create(Point at, std::string key, const BubbleOptions& options) {
  const auto bubble = Make<TextBubble>(scene_, std::move(key), options);
  live_.push_back(bubble);
  last_ = bubble;
  ValuesOf(*bubble).dontSave = true;
  // Fractions are cut towards zero: 10.7 becomes 10 and -3.5 becomes -3.
  Place(bubble, {std::trunc(at.x), std::trunc(at.y)}, options.parent);
  if (bubble->stayInBounds) bubble->StayWithinBounds();
  bus().MadeTextbox.Execute(*bubble);
  return bubble;
}

void Bubbles::Remove(Ref<TextBubble> bubble, Closing closing) {
  if (!bubble) return;
  // One whose popup has closed has no parent left, but is still listed.
  if (!bubble->parent() && std::ranges::find(live_, bubble) == live_.end()) return;
  bubble->Remove();
  if (closing == Closing::kInstant || settings().loadingGame) {
    tweens().KillOf(*bubble);
    bubble->RemoveFromParent();
  } else {
    tweens().To(*bubble, 0.3, {.y = bubble->y() - 10, .alpha = 0},
                {.onComplete = [&fading = *bubble] { fading.RemoveFromParent(); }});
  }
  // Unlisted at once, even though an animated bubble still fades for 0.3 seconds. The by-value
  // parameter keeps it alive for the next line.
  std::erase(live_, bubble);
  scene_.RemoveTextBox(*bubble->textbox);
}

void Bubbles::Place(const Ref<TextBubble>& bubble, Point at, Container* parent) {
  Container* const top_popup = scene_.GetTopPopup();
  if (!parent) {
    parent = top_popup ? top_popup : &scene_;
  } else if (parent != top_popup) {
    // Points are given in contentHolder's units, so another parent needs them converted, once, at
    // its present position. For the top popup, or the scene by default, they are used unchanged.
    at = parent->GlobalToLocal(layers().contentHolder->LocalToGlobal(at));
  }
  bubble->SetPosition(at);
  parent->AddChild(bubble);
}

}  // namespace game
