// How a label of the GPU layer makes the classic text field that it is drawn from.
#pragma once

#include "platform/text/TextField.h"

struct TextStyle3D {
  // The given field, or else a new one, holding the html.
  Ref<TextField> fieldFor(const std::string& html) const;

  TextFormat format;
  Ref<TextField> givenField;
};
