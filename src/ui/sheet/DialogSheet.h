// The sheet of a dialog's content, which nothing holds until the dialog is up:
//
//   sheet_ = DialogSheet::open(*this, "assets/images/game/changeName/1", [this] { showDialog(); });
#pragma once

#include "ui/sheet/CBigImages.h"

namespace DialogSheet {

// As CBigImages::open, but keeps `content` alive until `show` has run. If the sheet fails, the content is disposed.
Ref<CBigImages> open(Object& content, const std::string& stem, Action show);

}  // namespace DialogSheet
