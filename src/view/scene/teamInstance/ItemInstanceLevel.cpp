/*
 * Lays out an instance card once in the constructor, then lets setData and setEnterEnabled change
 * it independently. setData swaps the pictures, level and drops; setEnterEnabled swaps the create
 * button for the finished mark. A tap on the button passes the current data_ to the handler given
 * at construction.
 */
#include "view/scene/teamInstance/ItemInstanceLevel.h"

#include "model/drop/PGetDropArray.h"
#include "model/tb/activity/TeamInstanceTb.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/CardParts.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace teamInstance {

namespace {

constexpr double kWidth = 265;
constexpr Point kGradeAt{18, 16};
constexpr Point kGroupCentre{132, 88};
constexpr Point kLevelLabelAt{30, 164};
constexpr Point kLevelAt{130, 164};
constexpr Point kDropLabelAt{30, 196};
constexpr Point kDropsAt{40, 224};
constexpr int kPerLine = 3;
constexpr double kCreateY = 364;
constexpr uint32_t kInk = 0x530E06;

}  // namespace

ItemInstanceLevel::ItemInstanceLevel(CreateHandler onCreate) : RSprite(true), onCreate_(std::move(onCreate)) {
  const TeamInstanceScene& scene = TeamInstanceScene::getInstance();
  const auto& sheet = scene.bigImages();
  add<Bitmap>(scene.itemBMD());
  addPicture({}, sheet, "intro/border");
  // The sheet is used without a null check, so the scene must have its images loaded before a card
  // is constructed.
  addPicture({}, sheet, "intro/border")->setX(kWidth - sheet->getBitmapData("intro/border")->width());
  // Empty holders for now; setData fills them. The grade is added after the group picture and so
  // is drawn over it.
  group_ = add<RSprite>();
  grade_ = addAt<RSprite>(kGradeAt);
  addPicture(kLevelLabelAt, sheet, "main/alert/等级字");
  level_ = addLabel(kLevelAt, {}, {.color = kInk, .size = 22});
  addPicture(kDropLabelAt, sheet, "main/可能掉落");
  drops_ = CardParts::addDrops(*this, kDropsAt, kDrops, kPerLine);
  CardParts::showDrops(drops_, {}, true);
  create_ = add<PBmpButton>(sheet, "intro/点击创建", [this] {
    // Ignored until setData has given an instance; the level on the card at the time of the tap is
    // the one passed on.
    if (data_ && enabled_ && onCreate_) onCreate_(*data_);
  });
  create_->setPosition((kWidth - create_->width()) / 2, kCreateY);
  done_ = addPicture({}, sheet, "main/alert/已完成");
  // Stands in the button's place, 10 higher: y = 354, centred on the same width.
  done_->setPosition((kWidth - done_->width()) / 2, kCreateY - 10);
  done_->setVisible(false);
  CardParts::highlightWhilePressed(*this, *create_, make<Bitmap>(scene.itemBMD2()));
}

// Leaves enabled_ untouched, so a card reused for another instance needs setEnterEnabled again if
// that one's state differs.
void ItemInstanceLevel::setData(Ref<TeamInstanceTb> instance) {
  if (!instance) return;
  data_ = std::move(instance);
  CardParts::showPicture(*grade_, concat("main/level_", data_->difficulty));
  CardParts::showPicture(*group_, concat("intro/", data_->group));
  // Centred anew each time, because the pictures of two groups may differ in size.
  group_->centerOn(kGroupCentre);
  // Shows show_level, while ItemInstanceChose prints the level field of the same table.
  level_->setText(std::to_string(data_->show_level));
  CardParts::showDrops(drops_, PGetDropArray::getDropArray(data_->show_award), true);
}

void ItemInstanceLevel::setEnterEnabled(bool enabled) {
  // Only the create button goes: a finished level's drops still open their tips.
  enabled_ = enabled;
  create_->setVisible(enabled);
  done_->setVisible(!enabled);
}

}  // namespace teamInstance
