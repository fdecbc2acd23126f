// Loads the packaged font on the devices that need it, and gives it to text fields.
#pragma once

#include <string>

#include "platform/base/Job.h"

class TextField;

class FontManager {
 public:
  FontManager() = delete;

  // Calls `callFun` exactly once: at once where no font is needed, else when it has loaded or failed to.
  static void load(Action callFun);
  // Does nothing unless a font has been loaded.
  static void setTextField(TextField& txt);

  static inline std::string fontName;
  static inline bool embedFonts = false;
};
