/*
 * Adds an id and a wrapped HTML label to the basic check box and turns its callback into a
 * GROUPBOX_CHANGE event; listeners read the new state from the box itself.
 */
#include "view/ui/questions/QuestionCheckBox.h"

#include "core/ColorManager.h"

namespace {

constexpr Point kTextAt{56, 8};
constexpr double kTextWidth = 340;

}  // namespace

QuestionCheckBox::QuestionCheckBox(Ref<BitmapData> unticked, Ref<BitmapData> ticked, int id)
    : SCheckBox(std::move(unticked), std::move(ticked), [this] { emit(GROUPBOX_CHANGE); }), id_(id) {
  text_ =
      addLabel(kTextAt, "", {.color = ColorManager::TXT_COLOR_BLACK, .size = 22, .width = kTextWidth, .wrap = true});
}

void QuestionCheckBox::updateTxt(const std::string& html) { text_->setHtml(html); }
