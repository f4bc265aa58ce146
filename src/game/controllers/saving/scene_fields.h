#pragma once

#include "platform/amf/value.h"

namespace game {

class LevelFunctions;

// The fields that the scene lists in ListSavedFields, by name.
platform::amf::Object FieldsOf(LevelFunctions& scene);

// Fields without a value keep the one they have, and a value that is no field's is passed over.
// Throws an Error at a value of the wrong type, or with which no garden could be played.
void AssignFields(LevelFunctions& scene, const platform::amf::Object& values);

}  // namespace game
