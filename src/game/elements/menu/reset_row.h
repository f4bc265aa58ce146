#pragma once

#include "game/elements/menu/menu_view.h"

namespace game {

// The button under the garden tiles that folds out into two: this chapter again, or everything.
class ResetRow : public Container {
 public:
  ResetRow(stage::Stage& stage, MenuView& view);

  // Folds it in at once, before the menu shows.
  void OnOpen();

 private:
  void Arm();
  void Listen();
  void OfferWhatSuitsTheScene();
  void FoldOut();
  void FoldIn();
  void PlaceChoices();
  void StopMoving();
  bool IsNearChoices(Point on_stage) const;

  MenuContent& menu_;
  const Ref<TextboxButton> fold_out_;
  const Ref<TextboxButton> chapter_;
  const Ref<TextboxButton> all_;
  bool folded_out_ = false;
  Subscriptions listening_;
};

}  // namespace game
