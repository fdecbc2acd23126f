// One line of the tournament chat: wrapped html that grows downwards, whose links are reported to its owner.
#pragma once

#include <functional>
#include <string>

#include "ui/base/RSprite.h"

class ItemChat : public RSprite {
 public:
  static constexpr double kWidth = 720;

  ItemChat(const std::string& html, const TextFormat& format, std::function<void(const std::string&)> onLink);
  void dispose() override;

  double textHeight() const;

 private:
  Ref<TextField> text_;
  std::function<void(const std::string&)> onLink_;
};
