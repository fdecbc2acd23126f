/*
 * Steps through the groups with two arrows and shows the chosen one's title and award chest. A
 * press stores the new number and asks the scene for that group's data; the title, the chest and
 * the arrows change in update, which sets them from the group it is given.
 */
#include "view/scene/huashanlj/TypeSelect.h"

#include <algorithm>

#include "ui/button/CRightLeftButton.h"
#include "view/scene/huashanlj/BoxTips.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"

namespace huashanlj {
namespace {

constexpr const char* kTitles[] = {"组别青铜组", "组别白银组", "组别白金组", "组别黄金组", "组别大师组", "组别钻石组"};
constexpr double kArrowsApart = 260;
constexpr double kTitleMiddle = 178;

}  // namespace

const char* TypeSelect::titleOf(int group) {
  return group >= 1 && group <= HuaShanLJScene::kGroups ? kTitles[group - 1] : nullptr;
}

// Groups 4, 5 and 6 give columns 0, 1 and 2; the -1 of other groups keeps the chest hidden.
int TypeSelect::awardColumn(int group) { return group >= 4 && group <= 6 ? group - 4 : -1; }

TypeSelect::TypeSelect() : RSprite(true) {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  arrows_ = add<CRightLeftButton>(kArrowsApart, [this] { step(1); }, [this] { step(-1); });
  title_ = addChild(scene.getD(kTitles[0]));
  title_->setPosition(kTitleMiddle - title_->width() / 2, 4);
  chest_ = add<RSprite>(true);
  chest_->addChild(scene.getD("box_tips/box_1"));
  chest_->setPosition(arrows_->width() + 16, 0);
  chest_->setVisible(false);
  BoxTips::getInstance().bind(chest_);
  update(1);
}

void TypeSelect::update(int group) {
  group_ = group;
  chest_->setVisible(false);
  if (const char* title = titleOf(group)) {
    title_->setBitmapData(HuaShanLJScene::getInstance().getB(title));
    // Centred again, since the new picture may have another width.
    title_->setX(kTitleMiddle - title_->width() / 2);
  }
  if (const int column = awardColumn(group); column >= 0) {
    BoxTips::getInstance().updateType(column);
    chest_->setVisible(true);
  }
  arrows_->ButtonLeft()->setEnabled(group > 1);
  arrows_->ButtonRight()->setEnabled(group < HuaShanLJScene::kGroups);
}

void TypeSelect::step(int by) {
  // At group 6 a step of 1 is clamped back to 6, so no request goes out.
  const int next = std::clamp(group_ + by, 1, HuaShanLJScene::kGroups);
  if (next == group_) return;
  // Stored before the answer comes, so a second quick press steps on from the new group.
  group_ = next;
  HuaShanLJScene::getInstance().getPHPData(next);
}

bool TypeSelect::chestShown() const { return chest_->visible(); }
bool TypeSelect::leftEnabled() const { return arrows_->ButtonLeft()->enabled(); }
bool TypeSelect::rightEnabled() const { return arrows_->ButtonRight()->enabled(); }

void TypeSelect::dispose() {
  BoxTips::closeDispose();
  RSprite::dispose();
}

}  // namespace huashanlj
