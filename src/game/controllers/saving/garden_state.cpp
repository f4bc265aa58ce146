/*
 * Collects the state of a garden into a LevelSave and puts such a save back. Collecting asks each
 * owner for its part: fields, armed reactions, clips, bubbles and sound. Restoring first replays
 * the saved reactions, then lays the saved values over whatever the replay has left behind, so the
 * order of the calls matters.
 */
#include "game/controllers/saving/garden_state.h"

#include <algorithm>

#include "game/controllers/saving/clip_state.h"
#include "game/controllers/saving/recorder.h"
#include "game/controllers/saving/replay.h"
#include "game/controllers/saving/scene_fields.h"
#include "game/controllers/sound_controller.h"
#include "game/elements/text_bubble.h"
#include "game/main.h"
#include "game/scene/scene_parts.h"
#include "game/settings.h"

namespace game {
namespace {

// The replay has made the bubbles; the save says which of them stay, and how many of each.
void KeepBubbles(LevelFunctions& garden, std::vector<std::string> texts) {
  // The loop runs over a copy, because removing a bubble changes the garden's own list.
  for (const Ref<TextBubble>& bubble : std::vector(garden.GetTextBubbles())) {
    if (const auto listed = std::ranges::find(texts, bubble->text); listed != texts.end()) {
      // Each match uses up one saved text: with two bubbles "a" and a single saved "a", the first
      // stays and the second is removed.
      texts.erase(listed);
      bubble->FinishTailAnimation();
    } else {
      garden.RemoveTextBubble(bubble, Closing::kInstant);
    }
  }
}

void RestoreLock(LevelFunctions& garden, bool locked) {
  if (locked) return garden.LockInteraction();
  garden.UnlockInteraction();
  // Undoing a lock of the replay has switched clicks on, which an armed drag keeps off.
  if (garden.parts().drags.HasDragToTarget()) Main::me->SetListenToClick(false);
}

}  // namespace

LevelSave StateOf(LevelFunctions& garden, const Recorder& recorder) {
  LevelSave save{
      .fields = FieldsOf(garden),
      .callbacks = recorder.ArmedReactions(),
      .movieclips = ClipStatesOf(garden),
      .sound = SoundController::me->GetSoundData(garden.parts().secrets.volumeAfterDip()),
      .cinematicBarsPresent = LevelFunctions::cinematicBarsPresent};
  for (const auto& bubble : garden.GetTextBubbles()) save.textBubbles.push_back(bubble->text);
  return save;
}

std::string RestoreState(LevelFunctions& garden, const LevelSave& save, Recorder& recorder) {
  // While this is set, SaveController queues no save for the steps that the garden goes through.
  const ScopedValue loading(settings().loadingGame, true);
  const std::string leftovers = Replay(garden, save, recorder).Run();
  garden.ClearCallbacks();
  garden.SetSaving(true);

  // From here on the saved values have the last word. Before the replay they would be overwritten
  // by it.
  RestoreClips(garden, save.movieclips);
  AssignFields(garden, save.fields);
  KeepBubbles(garden, save.textBubbles);
  RestoreLock(garden, save.cinematicBarsPresent);
  SoundController::me->SetSoundData(save.sound);
  return leftovers;
}

}  // namespace game
