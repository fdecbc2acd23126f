// The free-text answer of a question, in a framed field of many lines.
#pragma once

#include "ui/base/RSprite.h"

class PInputText;

class TiankongPanel : public RSprite {
 public:
  static constexpr int kLongest = 2000;

  TiankongPanel();
  void updateGroup(int page);

  // The text as it may be recorded: the answers text uses "|" between questions.
  static std::string cleaned(std::string text);

 private:
  void changed();

  int page_ = 0;
  bool loading_ = false;  // A page's stored text is shown, not typed.
  Ref<PInputText> input_;
};
