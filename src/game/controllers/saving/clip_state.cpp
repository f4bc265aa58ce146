#include "game/controllers/saving/clip_state.h"

#include <charconv>
#include <optional>
#include <ranges>

#include "game/level_functions.h"
#include "game/tools/helper.h"

namespace game {
namespace {

bool IsUnnamed(const DisplayObject& object) {
  return object.name().find("instance") != std::string::npos;
}

std::string PathOf(const DisplayObject& object, const Clip& scene) {
  const Container& parent = *object.parent();
  const std::string own =
      IsUnnamed(object) ? std::to_string(parent.IndexOf(object)) : object.name();
  return &parent == &scene ? own : PathOf(parent, scene) + "#" + own;
}

MCData StateOf(Clip& clip, const LevelFunctions& scene, std::string id) {
  // A clip that has only just been set playing is not yet the playback's.
  const bool playing = clip.totalFrames() > 1 && (clip.isPlaying() || scene.IsPlaying(clip));
  MCData state{std::move(id), clip.currentFrame(), playing, clip.visible()};
  if (ValuesOf(clip).savePosition) state.position = clip.position();
  return state;
}

std::optional<std::size_t> IndexIn(std::string_view part) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(part.begin(), part.end(), index);
  return error == std::errc() && end == part.end() ? std::optional(index) : std::nullopt;
}

Container* ChildOf(const Container& parent, std::string_view part) {
  const auto index = IndexIn(part);
  if (!index) return parent.Find<Container>(part);
  if (*index >= parent.children().size()) return nullptr;
  // Where the order of the children has changed, a named one is certainly not the one meant.
  DisplayObject& child = *parent.children()[*index];
  return IsUnnamed(child) ? dynamic_cast<Container*>(&child) : nullptr;
}

struct Found {
  Clip* clip = nullptr;
  bool byIndex = false;  // and so perhaps not the one that was saved
};

Found FindClip(LevelFunctions& scene, std::string_view id) {
  if (id == scene.name()) return {&scene};
  Container* at = &scene;
  bool by_index = false;
  for (const auto piece : std::views::split(id, '#')) {
    const std::string part(piece.begin(), piece.end());
    Container* const child = ChildOf(*at, part);
    if (!child) {
      trace("COULDN'T FIND INSTANCE: " + part + " IN " + at->name());
      return {};
    }
    at = child;
    by_index |= IsUnnamed(*child);
  }
  return {at == &scene ? nullptr : dynamic_cast<Clip*>(at), by_index};
}

void Restore(LevelFunctions& scene, Clip& clip, const MCData& state) {
  clip.SetVisible(state.visible);
  if (state.position) clip.SetPosition(*state.position);
  // The frame's script may stop the clip, which had been set playing again since.
  clip.StopAt(state.currentFrame);
  if (state.isPlaying) {
    scene.GotoAndPlay(clip, state.currentFrame);
  } else {
    scene.GotoAndStop(clip, state.currentFrame);
  }
}

}  // namespace

std::vector<MCData> ClipStatesOf(LevelFunctions& scene) {
  std::vector<MCData> states;
  Helper::FunctionForMeAndAllDOChildren(scene, [&](DisplayObject& object) {
    auto* const clip = dynamic_cast<Clip*>(&object);
    if (!clip) return true;
    if (clip == &scene) {
      if (scene.currentFrame() > 1) states.push_back(StateOf(scene, scene, scene.name()));
    } else if (ValuesOf(*clip).dontSave) {
      return false;
    } else if (!IsUnnamed(*clip) || clip->totalFrames() > 1) {
      states.push_back(StateOf(*clip, scene, PathOf(*clip, scene)));
    }
    return true;
  });
  return states;
}

void RestoreClips(LevelFunctions& scene, const std::vector<MCData>& states) {
  for (const MCData& state : states) {
    const auto [clip, by_index] = FindClip(scene, state.id);
    if (!clip || (clip == &scene && state.currentFrame == 1)) continue;
    if (state.currentFrame <= clip->totalFrames()) {
      Restore(scene, *clip, state);
    } else if (!by_index) {
      // A clip drawn shorter since the save: it stays as the replay has put it.
      trace("CLIP " + state.id + " HAS NO FRAME " + std::to_string(state.currentFrame));
    }
  }
}

}  // namespace game
