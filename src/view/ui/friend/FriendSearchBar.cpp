/*
 * Holds one text field and three buttons that share one place and one action; showTab shows the
 * button whose index equals the tab's. The placeholder is ordinary text in the field, so text()
 * has to tell it from a typed name, and the focus listeners take it out and put it back.
 */
#include "view/ui/friend/FriendSearchBar.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "platform/display/InputEvents.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/text/PInputText.h"

namespace {

constexpr int kLongestName = 15;
constexpr uint32_t kTextPlaceholder = 41069;

}  // namespace

FriendSearchBar::FriendSearchBar(const Ref<CBigImages>& sheet, const Action& onAction, const Action& onEdit)
    : RSprite(true) {
  field_ = add<RSprite>(true);
  field_->add<PGrid9BasicPanel>(280, 46, Padding(20), "assets/images/img/input_9air.png", "input_9air");
  input_ = field_->add<PInputText>(12, 7, ColorManager::TXT_COLOR_WHITE, 22);
  input_->setWH(256, 34);
  input_->setMaxChars(kLongestName);
  // The caret bars the characters after it and admits all others.
  input_->setRestrict("^<>{}");
  input_->setText(Lan::t(kTextPlaceholder));
  listen(input_, Keyboard::kFocusIn, [this] { input_->setText(text()); });
  listen(input_, Keyboard::kFocusOut, [this] {
    if (input_->text().empty()) input_->setText(Lan::t(kTextPlaceholder));
  });
  // Added after the placeholder is set, so that building the bar cannot call onEdit, whose owner
  // does not hold the bar yet.
  listen(input_, Events::kChange, onEdit);

  // In the order of FriendTab, by which showTab picks one.
  for (const char* face : {"findBtn_", "searchBtn_", "refuseBtn_"}) {
    const auto button = addAt<PBmpButton>({290, 0}, sheet, face, onAction);
    // The filter asks nothing of the server: a second name may follow the first at once.
    if (faces_.empty()) button->delayed = 0s;
    faces_.push_back(button);
  }
}

void FriendSearchBar::showTab(FriendTab tab) {
  field_->setVisible(tab != FriendTab::Applications);
  for (int i = 0; i < std::ssize(faces_); ++i) faces_[i]->setVisible(i == static_cast<int>(tab));
}

void FriendSearchBar::setActionEnabled(bool enabled) {
  // Hidden faces are set too, so the state carries over a change of tab until it is set again.
  for (const auto& face : faces_) face->setEnabled(enabled);
}

std::string FriendSearchBar::text() const { return input_->text() == Lan::t(kTextPlaceholder) ? "" : input_->text(); }
