#pragma once

#include "game/scene/popup.h"

namespace game {

// All that is on the display of one popup: the shade, the holder that zooms, the outline and the
// close button. It lasts until the closing has played out. An opener may move any of these to
// another layer.
class PopupFrame : public Clip {
 public:
  PopupFrame(stage::Stage& stage, Ref<Popup> popup);
  ~PopupFrame() override;

  Popup& popup() const { return *popup_; }

  // Joins the popup layer, growing out of that point of it.
  void ZoomIn(Point from);
  void CutToOutline();
  void AddCloseButton();
  // On the right, unless it would end up on the gear button there.
  void ChooseSideOfCloseButton();
  void SetCloseButtonShown(bool shown);
  void RemoveCloseButton();
  // While another popup lies over this one, its close button would show through that one's shade.
  void SetCovered(bool covered);

  void ZoomOut();
  void StopMoving();
  void LeaveDisplay();

  // Whether the point of the stage lies within the popup's box.
  bool Surrounds(Point position) const;

  // Where the holder comes to rest for the popup to be centred.
  static Point CenteredPlaceOf(const Popup& popup);
  static void MoveHolder(Popup& popup, Point to);

  double openedAt = 0;           // milliseconds
  PopupReaction openersOnClose;  // runs even if the popup's own close reaction is replaced

 private:
  const DisplayObject& Outline() const;
  void DrawOutline();
  void PlaceCloseButton();
  void KeepCloseButtonOnScreen();

  Ref<Popup> popup_;
  Ref<Clip> shade_;
  Ref<Clip> holder_;
  Ref<Shape> mask_;
  Ref<Clip> close_button_;
  Ref<Clip> uncovered_;  // holds the close button, and hides it while another popup lies over this
  bool mirrored_ = false;
  Subscription placing_;
};

}  // namespace game
