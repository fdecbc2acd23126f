/*
 * Sets up an editable field limited to 20 characters; the forms read it through stripped(), so
 * what RTools::trim removes does not count towards their minimum lengths.
 */
#include "view/login/account/Input.h"

#include "core/ColorManager.h"
#include "core/FontManager.h"
#include "core/rtools/Format.h"

namespace {

constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr int kMostCharacters = 20;

}  // namespace

Input::Input(bool border) : TextField({.size = 30, .color = kInk}) {
  FontManager::setTextField(*this);
  setSize(440, 50);
  setEditable(true);
  setMaxChars(kMostCharacters);
  if (border) setBorder(0x000000);
}

std::string Input::stripped() const { return RTools::trim(text()); }
