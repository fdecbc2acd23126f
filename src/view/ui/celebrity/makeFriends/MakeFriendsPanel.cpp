/*
 * Loads two picture sheets in turn, then builds the two sides of the popup inside a dialog that
 * has this singleton as its content. The sides never call each other: the left one emits the shown
 * id on LfRtManger, and the listener made in build() passes it to the right one. Closing the
 * dialog runs dispose(), which empties the panel for the next show().
 */
#include "view/ui/celebrity/makeFriends/MakeFriendsPanel.h"

#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/celebrity/makeFriends/LfRtManger.h"
#include "view/ui/celebrity/makeFriends/MakeFriendsParts.h"
#include "view/ui/celebrity/makeFriends/TeacherEvent.h"

namespace {

constexpr char kSheet1[] = "assets/images/game/makeFriends/1";
constexpr char kSheet2[] = "assets/images/game/skillTujian/skillTujian";
constexpr Size kDialog{940, 615};
constexpr Point kLeftAt{20, 20};
constexpr Point kRightAt{310, 20};

}  // namespace

MakeFriendsPanel::MakeFriendsPanel() : RSprite(true) {}

MakeFriendsPanel::~MakeFriendsPanel() = default;

void MakeFriendsPanel::show(std::vector<int> teacherIDList) {
  // One list at a time: a second reward while the popup is loading or open replaces the first.
  if (const auto dialog = dialog_.lock()) dialog->close();
  // The ids are stored after the old dialog is closed, because closing leads to dispose(), which
  // clears teachers_.
  teachers_ = std::move(teacherIDList);
  bigImages =
      CBigImages::open(*this, kSheet1, [this] { bigImages2 = CBigImages::open(*this, kSheet2, [this] { build(); }); });
}

void MakeFriendsPanel::build() {
  const auto dialog =
      PAlertPanel::showMyPanel(kDialogType, Ref<MakeFriendsPanel>(this), kDialog.width, kDialog.height,
                               {.onClose = [] { MakeFriendsPanel::getInstance().dispose(); }, .open = false});
  dialog->setTitle(bigImages->getBitmap("title"));
  dialog_ = dialog;
  changes_ = listen(LfRtManger::getInstance(), TeacherEvent::TEACHER_CHANGE, [this](const DataEvent<int>& event) {
    if (right_) right_->updateData(event.data);
  });
  // The right side and the listener must exist before the left side is made: its pager announces
  // the first celebrity from its constructor, and the skill rows would otherwise miss that event
  // and stay empty.
  right_ = addAt<celebrity::RightPanel>(kRightAt, bigImages);
  left_ = addAt<celebrity::LeftPanel>(kLeftAt, bigImages, teachers_);
  dialog->show();
}

void MakeFriendsPanel::close() {
  if (const auto dialog = dialog_.lock()) dialog->close();
}

void MakeFriendsPanel::dispose() {
  changes_.cancel();
  RSprite::dispose();
  left_ = nullptr;
  right_ = nullptr;
  bigImages = nullptr;
  bigImages2 = nullptr;
  teachers_.clear();
  dialog_ = nullptr;
}
