/*
 * Puts two lines of text on the debug layer, one above the other, and switches that whole layer,
 * buttons included, on and off.
 */
#include "game/controllers/debug_controller.h"

#include "game/controllers/graphics_controller.h"
#include "stage/text/text_field.h"

namespace game {
namespace {

Ref<TextField> AddReadOut(double y) {
  const auto field = Make<TextField>();
  field->SetFormat({.size = 25, .color = stage::kWhite});
  field->SetWidth(300);
  field->SetPosition({130, y});
  field->SetFilters({stage::DropShadow{}});
  field->mouseEnabled = false;
  layers().debug->AddChild(field);
  return field;
}

}  // namespace

// Both fields are declared before buttons_, so they join the layer first and lie beneath the
// buttons.
DebugController::DebugController()
    : Singleton(this), debugTextStep(AddReadOut(10)), debugTextStepDescr(AddReadOut(40)) {}

void DebugController::SetTextStep(std::string_view text) {
  debugTextStep->SetText(std::string(text));
}

void DebugController::SetTextDescription(std::string_view text) {
  debugTextStepDescr->SetText(std::string(text));
}

// Works on the layer alone, so it needs no instance of the controller.
void DebugController::ToggleVisiblity() { layers().debug->SetVisible(!layers().debug->visible()); }

}  // namespace game
