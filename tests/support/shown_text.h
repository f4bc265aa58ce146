#pragma once

#include <string_view>

#include "game/run.h"
#include "game/tools/helper.h"
#include "stage/text/text_field.h"

namespace support {

// Whether a visible text field of the running game holds these words.
inline bool ShowsText(std::string_view words) {
  bool found = false;
  game::Helper::FunctionForMeAndAllDOChildren(game::theStage().root(), [&](auto& object) {
    const auto* const field = dynamic_cast<stage::TextField*>(&object);
    found |= field && field->visible() && field->text().find(words) != std::string::npos;
    return object.visible();
  });
  return found;
}

}  // namespace support
