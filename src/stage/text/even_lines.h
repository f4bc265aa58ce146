#pragma once

#include "stage/text/text_field.h"

namespace stage {

// Narrows a wrapping field to the least width at which its text takes no more lines than at
// `widest`, so that no last line holds a word or two alone.
void EvenOutLines(TextField& field, double widest);

}  // namespace stage
