// Under the manual choice: how many are chosen and the points they give, the complete group sets among them, the
// group and its bonus, and the send button.
#pragma once

#include "ui/base/RSprite.h"

class CAssetsTFText;

class ChoseBottomPanel : public RSprite {
 public:
  ChoseBottomPanel();

  // The group's names, the first alone and each further one joined on by the joining text.
  static std::string joinNames(const std::vector<std::string>& names);

 private:
  void draw();

  Ref<CAssetsTFText> text_;
};
