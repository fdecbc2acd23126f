/*
 * Builds the boxes of a page from its options and the ticks held in Answers, then writes changes
 * back there. updateList replaces the boxes and remembers the ticked one in single-choice mode;
 * changed uses that memory to take the earlier tick off.
 */
#include "view/ui/questions/CheckBoxGroup.h"

#include "ui/sheet/CBigImages.h"
#include "view/ui/questions/Answers.h"
#include "view/ui/questions/QuestionAlert.h"
#include "view/ui/questions/QuestionCheckBox.h"

CheckBoxGroup::CheckBoxGroup(int count, bool single, double columnStep, double rowStep)
    : RSprite(true), isSingle(single), count_(count), columnStep_(columnStep), rowStep_(rowStep) {}

void CheckBoxGroup::updateList(const Value& options, int page) {
  if (options.empty()) return;
  page_ = page;
  for (const auto& box : boxes_) box->dispose();
  boxes_.clear();
  choice_ = nullptr;
  const Ref<CBigImages>& sheet = QuestionAlert::bigImages;
  const std::string unticked = isSingle ? "index/radio1" : "index/select1";
  const std::string ticked = isSingle ? "index/radio2" : "index/select2";
  const int shown = std::min(count_, static_cast<int>(options.size()));
  for (int i = 0; i < shown; ++i) {
    // Even indexes go left and odd ones right: with the default steps, option 3 lies at 410, 90.
    const auto box = addAt<QuestionCheckBox>({columnStep_ * (i % 2), rowStep_ * (i / 2)},
                                             sheet->getBitmapData(unticked), sheet->getBitmapData(ticked), i);
    box->updateTxt(options[i].toString());
    // Setting the tick calls the box's handler, so the group listens only afterwards.
    if (Answers::getSelected(page, i).toBool()) {
      box->setSelectedStauts(true);
      if (isSingle) choice_ = box;
    }
    listen(box, QuestionCheckBox::GROUPBOX_CHANGE, [this, box = box.get()] { changed(*box); });
    boxes_.push_back(box);
  }
}

void CheckBoxGroup::changed(QuestionCheckBox& box) {
  if (isSingle) {
    if (const auto other = choice_.lock(); other && other.get() != &box) {
      // This calls changed again for the other box. choice_ still points to that box then, so the
      // inner call only records it and does not recurse further.
      other->setSelectedStauts(false);
      Answers::setSelected(page_, other->id(), false);
    }
  }
  Answers::setSelected(page_, box.id(), box.selectedStauts());
  // Set last, because the inner call above has pointed choice_ back at the other box.
  choice_ = Ref<QuestionCheckBox>(&box);
}
