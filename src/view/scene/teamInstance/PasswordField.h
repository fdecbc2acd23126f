// The entry of a room password, the same in the dialog that sets one and the one that asks for it: one line of at
// most six digits, shown masked.
#pragma once

#include "ui/base/RSprite.h"

class PInputText;

namespace teamInstance::PasswordField {

inline constexpr int kMaxDigits = 6;
inline constexpr Size kSize{275, 34};

Ref<PInputText> add(RSprite& parent, Point at);

}  // namespace teamInstance::PasswordField
