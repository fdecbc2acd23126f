// The version notes: a dialog with what is new in this client.
#pragma once

#include <string>

#include "ui/base/RSprite.h"

class UpdateText : public RSprite {
 public:
  // Fetches the notes and opens their dialog. When the fetch fails, nothing shows.
  static void show();
  // The same after a moment; with `oncePerVersion`, only when canShow().
  static void delayShow(bool oncePerVersion);
  // Whether this version's notes have not been offered yet. Asking counts as offering them.
  static bool canShow();

  // `notes` is in the server's markup.
  explicit UpdateText(const std::string& notes);
};
