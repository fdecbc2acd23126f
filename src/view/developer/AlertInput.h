// A one-line input dialog that needs no asset.
#pragma once

#include "ui/base/RSprite.h"

class AlertInput : public RSprite {
 public:
  using TextHandler = std::function<void(const std::string& text)>;

  static void open(TextHandler onOk, const std::string& initialText = {});

  AlertInput(TextHandler onOk, const std::string& initialText);
};
