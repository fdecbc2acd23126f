#include "view/ui/questions/TiankongPanel.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "platform/base/Event.h"
#include "platform/display/InputEvents.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/text/PInputText.h"
#include "view/ui/questions/Answers.h"
#include "view/ui/questions/QuestionCheckBox.h"

namespace {

constexpr Size kFrame{810, 250};
constexpr Point kInputAt{5, 5};
constexpr Size kInput{800, 240};

}  // namespace

std::string TiankongPanel::cleaned(std::string text) {
  std::erase(text, '|');
  return text;
}

TiankongPanel::TiankongPanel() : RSprite(true) {
  add<PGrid9BasicPanel>(kFrame.width, kFrame.height, kDefaultPadding, "assets/images/img/input_9air.swf", "input_9air");
  input_ = add<PInputText>(kInputAt.x, kInputAt.y, ColorManager::TXT_COLOR_WHITE);
  input_->setWH(kInput.width, kInput.height, true);
  input_->setMaxLength(kLongest, true, {}, false);
  listen(input_, Events::kChange, [this] { changed(); });
  listen(input_, Keyboard::kFocusOut, [this] {
    if (!input_->text().empty()) emit(QuestionCheckBox::GROUPBOX_CHANGE);
  });
}

void TiankongPanel::changed() {
  if (loading_) return;
  const std::string text = cleaned(input_->text());
  if (text != input_->text()) input_->setText(text);
  Answers::setSelected(page_, Answers::kText, text);
  // Each change tells the page, as the focus leaving the field does, so that Submit shows as soon as an answer is
  // written: a desktop keeps the focus in the field until something else is clicked.
  emit(QuestionCheckBox::GROUPBOX_CHANGE);
}

void TiankongPanel::updateGroup(int page) {
  page_ = page;
  const Value stored = Answers::getSelected(page, Answers::kText);
  loading_ = true;
  input_->setText(stored.isString() ? stored.toString() : std::string());
  loading_ = false;
}
