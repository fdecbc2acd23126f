/*
 * Draws a hero's card from data() and, for a hero who can be moved, a box that reports its ticks
 * to the shared control. The control answers through the manager's lock and unlock events, on
 * which the unticked boxes of all cards check the limit again.
 */
#include "view/ui/xiake/XiakePageBox.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/rtools/Icons.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/xiake/HeroParts.h"
#include "view/ui/xiake/XiakeControl.h"

namespace {

constexpr uint32_t kTextNoTraits = 21080;

constexpr Point kHeadAt{30, 14};
constexpr Point kStatusAt{4, 4};
constexpr Point kPlateAt{8, 136};
constexpr Point kNameAt{14, 140};
constexpr double kLineWidth = 147;
constexpr Point kSpecialTraitAt{12, 174};
constexpr Point kTraitsLabelAt{6, 211};
constexpr Point kTraitsAt{52, 210};
// The sideways step between icons, unlike HeroParts::kTraitPitch, which is the downward step of a
// column.
constexpr double kTraitPitch = 30;
constexpr Rect kTipArea{0, 0, 175, 242};
constexpr Point kSelectMiddle{88, 276};

}  // namespace

XiakePageBox::XiakePageBox(Ref<CBigImages> sheet, Ref<BitmapData> background, Ref<XiakeControl> control)
    : sheet_(std::move(sheet)), background_(std::move(background)), control_(std::move(control)) {}

// Defined here, where XiakeControl is complete; the header only declares it.
XiakePageBox::~XiakePageBox() = default;

void XiakePageBox::render() {
  // A card can be drawn again with other data, so it starts empty.
  disposeChildren();
  const InfoXiakeNpc& hero = data();
  add<Bitmap>(background_);
  HeroParts::addHead(*this, kHeadAt, hero);
  addPicture(kStatusAt, sheet_, control_->manager().curStatus() == Hill::Front ? "战" : "休");
  addPicture(kPlateAt, sheet_, "人名BG");
  // The name stands on the card's tip area, whose tip shows it whole where its plate cuts it.
  const Ref<RSprite> tipArea = addTraits();
  // The name is a child of the tip area, so the area's corner is subtracted. With the corner at 0,
  // 0 it stays at 14, 140.
  tipArea->addChild(RTextField::nameOnDark(kNameAt - Point(kTipArea.x, kTipArea.y), hero.npcName,
                                           RTools::getTipsTFColor(hero.colors),
                                           {.size = 20, .width = kLineWidth, .align = TextAlign::Center}));
  if (hero.isMovable()) return addSelectBox();
  addPicture({}, sheet_, hero.isLeader() ? "掌门" : "已上阵")->centerOn(kSelectMiddle);
}

Ref<RSprite> XiakePageBox::addTraits() {
  const InfoXiakeNpc& hero = data();
  // The result is ignored: a special trait unknown to the table just leaves its line empty.
  HeroParts::addTrait(*this, kSpecialTraitAt, hero.special_buff_id, kLineWidth);
  addPicture(kTraitsLabelAt, sheet_, "组合");
  if (hero.dizi_buff.empty())
    addLabel(kTraitsAt + Point(2, 2), Lan::t(kTextNoTraits), {.color = HeroParts::kInk, .size = 20});
  Point at = kTraitsAt;
  // Icons stand at x 52, 82, 112 and so on, without names; the tip gives those.
  for (const int id : hero.dizi_buff) {
    addChild(RTools::getBuffIconByBuffId(id), at);
    at.x += kTraitPitch;
  }
  // Added after the traits so that it lies over them. It ends at y 242, above the middle of the
  // tick box at 276.
  return HeroParts::addTraitTipArea(*this, kTipArea, hero);
}

void XiakePageBox::addSelectBox() {
  RBmpCheckBox& box = *add<RBmpCheckBox>(sheet_->getBitmapData("勾选框"), sheet_->getBitmapData("勾选框选中"));
  box.centerOn(kSelectMiddle);
  box.moveClickNum = Tap::kTravel;
  box.on(RCheckBox::CHANGE_EVENT, [this, &box] { control_->setSelect(data().npcID, box.selected()); });

  // A far page is first drawn when it comes near, so a card asks for the limit rather than remembering the events.
  const auto followLimit = [this, &box] {
    // A ticked box is left enabled, or a player at the limit could not untick anyone.
    if (!box.selected()) box.setEnabled(control_->hasRoom());
  };
  followLimit();
  // Both events run the same check, which asks the control instead of trusting which event came.
  box.listen(control_->manager(), InfoXiakeManager::EVENT_LOCK_SELECT, followLimit);
  box.listen(control_->manager(), InfoXiakeManager::EVENT_UNLOCK_SELECT, followLimit);
}
