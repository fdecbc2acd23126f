/*
 * Rebuilds the card of one instance group from its number and the instance table whenever showData
 * runs. The team count comes separately through setRefreshData, which writes into the label
 * showData made and stores nothing. So the count has to be set after the build, and set again
 * after each rebuild, which starts it at 0. The enter button emits the group as ENTER_INSTANCE.
 */
#include "view/scene/teamInstance/ItemInstanceChose.h"

#include "core/Lan.h"
#include "model/drop/PGetDropArray.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/activity/TeamInstanceTb.h"
#include "platform/data/Strings.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/teamInstance/CardParts.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"

namespace teamInstance {

namespace {

constexpr Point kFaceAt{8, 0};
constexpr double kFaceWidth = 265;
constexpr Point kPictureCentre{140, 100};
constexpr Point kLevelLabelAt{34, 184};
constexpr Point kLevelAt{120, 182};
constexpr Point kCountLabelAt{34, 218};
constexpr Point kCountAt{120, 216};
constexpr Point kDropLabelAt{34, 252};
constexpr Point kDropsAt{40, 282};
constexpr int kDrops = 3;  // One line: the card has no room for a second.
constexpr double kEnterY = 360;
constexpr double kCentreX = 140;
constexpr int kTextLevel = 23042;
constexpr uint32_t kInk = 0x530E06;
constexpr char kSlotsColor[] = "#530E06";

}  // namespace

void ItemInstanceChose::showData() {
  disposeChildren();
  // Cleared before the early return, since the label has just been disposed and setRefreshData
  // takes a non-null count_ as a sign that the card is built.
  count_ = nullptr;
  const auto& scene = TeamInstanceScene::getInstance();
  const auto& sheet = scene.bigImages();
  if (isNull() || !sheet) return;
  const int group = data();
  const auto face = add<RSprite>();
  face->setPosition(kFaceAt);
  face->add<Bitmap>(scene.itemBMD());
  face->addPicture({}, sheet, "intro/border");
  // The same border again at the right edge: if it is 20 wide, it goes to x = 265 - 20 = 245.
  face->addPicture({}, sheet, "intro/border")->setX(kFaceWidth - sheet->getBitmapData("intro/border")->width());
  addPicture({}, sheet, concat("intro/", group))->centerOn(kPictureCentre);

  addPicture(kLevelLabelAt, sheet, "intro/等级");
  // The grades of a group follow its number in the table: group 2000 takes its level from row 2001
  // and its drops from row 2003.
  if (const auto first = getTb<TeamInstanceTb>(group + 1)) {
    addLabel(kLevelAt, Lan::t(kTextLevel, first->level), {.color = kInk, .size = 22});
  }
  addPicture(kCountLabelAt, sheet, "intro/队伍数");
  count_ = addLabel(kCountAt, "0", {.color = kInk, .size = 22});
  addPicture(kDropLabelAt, sheet, "main/可能掉落");
  const auto hardest = getTb<TeamInstanceTb>(group + 3);
  if (getTb<TeamInstanceTb>(group + 1) && hardest) {
    const DropList drops = PGetDropArray::getDropArray(hardest->show_award);
    // Makes no more boxes than there are drops: two drops give two boxes, five give three.
    const auto icons = CardParts::addDrops(*this, kDropsAt, std::min<int>(kDrops, std::ssize(drops)), kDrops);
    CardParts::showDrops(icons, drops);
  }
  const auto enter = add<PBmpButton>(sheet, "intro/点击进入红色", [this] {
    if (!isNull()) emit(ENTER_INSTANCE, data());
  });
  enter->moveClickNum = Tap::kTravel;
  enter->setPosition(kCentreX - enter->width() / 2, kEnterY);
  // The highlight is added last to face, so it covers the background and borders but stays under
  // the picture and texts, which are later children of the card.
  CardParts::highlightWhilePressed(*this, *enter, face->add<Bitmap>(scene.itemBMD2()));
}

// A card that is not built yet ignores the entry, as it does a null one.
void ItemInstanceChose::setRefreshData(const Value* entry) {
  if (!entry || entry->isNull() || !count_) return;
  count_->setHtml(concat((*entry)["count"].toInt(), "<font color='", kSlotsColor, "'>/", kSlots, "</font>"));
}

}  // namespace teamInstance
