// The questions, one page at a time: progress, the question, its options or text field, and Previous, Next and Submit.
#pragma once

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CheckBoxGroup;
class PBmpButton;
class TiankongPanel;

class QuestionPanel : public RSprite {
 public:
  static constexpr int kFreeText = 2;

  explicit QuestionPanel(const Value& content);

  // Kind 2 is free text, below 1 single choice, anything else multiple choice.
  static bool isSingle(int kind) { return kind < 1; }
  static std::string progressHtml(int page, int pages);

 private:
  void setSubject(int page);
  void applyButtonRule();
  void next();
  void askSubmit();

  Value questions_;
  int pages_ = 0;
  int page_ = 0;
  Ref<TextField> progress_;
  Ref<TextField> question_;
  Ref<CheckBoxGroup> options_;
  Ref<TiankongPanel> text_;
  Ref<PBmpButton> prev_, next_, submit_;
};
