// One option of a choice question: its box, ticked or not, and the option's text beside it.
#pragma once

#include "ui/checkBox/SCheckBox.h"

class QuestionCheckBox : public SCheckBox {
 public:
  // Raised after a tap; it bubbles to the group and on to the panel.
  static constexpr EventType<> GROUPBOX_CHANGE{"groupbox_change", true};

  QuestionCheckBox(Ref<BitmapData> unticked, Ref<BitmapData> ticked, int id);

  int id() const { return id_; }
  void updateTxt(const std::string& html);

 private:
  const int id_;
  Ref<TextField> text_;
};
