/*
 * Builds a position's card as locked or open, once, from the player's level at construction. An
 * open card shows whatever record update() is given and turns pointer input into events: a press
 * selects at once and, if held, becomes a drag, while a drop is passed on as kDropped. The card
 * does not change the line-up itself; its owner asks the server and calls update() again with the
 * outcome.
 */
#include "view/ui/dizi/lineup/LineupWorkBox.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "ui/base/RFilter.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/rtools/Icons.h"
#include "ui/tips/disciple/InfoTipsDiziTeji.h"
#include "ui/tips/disciple/TipsDiziTeji.h"
#include "view/ui/dizi/DiziLook.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/data/LineupPositions.h"
#include "view/ui/dizi/lineup/LineupFreeBox.h"
#include "view/ui/dizi/widgets/DiziPlate.h"
#include "view/ui/dizi/widgets/DiziTexiaoMovie.h"

namespace {

constexpr double kMargin = 8.5;
constexpr Point kMiddle{LineupWorkBox::kSize.width / 2, LineupWorkBox::kSize.height / 2};
constexpr Point kPlateAt{13, 203};
constexpr Point kTraitsAt{244, 14};
constexpr Size kTraitsTapArea{40, 80};
constexpr int kTraitPitch = 35;
constexpr int kLevelStyle = 2;
constexpr Duration kHoldTime = 500ms;
constexpr double kGhostScale = 0.5;

}  // namespace

LineupWorkBox::LineupWorkBox(int index) : RSprite(true), index_(index) {
  add<PGrid9Panel>(kSize.width, kSize.height, "img_guid9_63");
  // Position 2 opens at level 16, so a player of level 15 gets the locked card and one of level 16
  // the open one.
  if (UserDataManager::getInstance().level < lineupOpenLevel(index)) {
    buildLocked();
  } else {
    buildOpen();
  }
}

void LineupWorkBox::buildLocked() {
  addPicture({}, diziSheet(), "lineup/img_no")->centerOn(kMiddle - Point(0, 20));
  addPicture(kMiddle + Point(-36, 50), diziSheet(), "role/img_level");
  addAt<CBmpNumEasy>(kMiddle + Point(0, 51), lineupOpenLevel(index_), kLevelStyle);
}

void LineupWorkBox::buildOpen() {
  content_ = add<RSprite>(true);
  const Rect inside = Rect{0, 0, kSize.width, kSize.height}.inflated(-kMargin);
  content_->graphics().fillRect(inside, 0, 0);
  content_->setClipRect(inside);
  figure_ = content_->addAt<DiziTexiaoMovie>({kMargin, 0});
  // The margin of 8.5 on both sides leaves 273 of the card's 290, and the figure is scaled to that
  // width.
  figure_->setScale(inside.width / DiziTexiaoMovie::kSize.width);
  plate_ = content_->addAt<DiziPlate>(kPlateAt);
  traits_ = content_->addAt<RSprite>(kTraitsAt, true);
  traits_->setMouseChildren(false, InputOff::kShowOnly);
  traits_->graphics().fillRect({0, 0, kTraitsTapArea.width, kTraitsTapArea.height}, 0, 0);
  listen(content_, Mouse::kDown, [this](const MouseEvent& event) { press(event.design); });
  // Release or leaving the card ends the wait begun in press(), so a short tap selects without
  // starting a drag.
  listen(content_, Mouse::kUp, [this] { hold_.cancel(); });
  listen(content_, Mouse::kRollOut, [this] { hold_.cancel(); });

  addPicture({12, 12}, diziSheet(), concat("lineup/index_work_", index_));
  selection_ = add<PGrid9Panel>(kSize.width, kSize.height, "img_guid9_62");
  const auto addButton = add<RSprite>(true);
  addButton->addPicture({}, diziSheet(), "lineup/btn_add")->centerOn(kMiddle);
  listen(addButton, Mouse::kClick, [this] { emit(EVENT_ADD_LINEUP); });
  addButton_ = addButton;

  dragTypeList = {TYPE_BOX_FREE, TYPE_BOX_WORK};
  setReceiveDrag(true);
  // Starts as an empty position: content and selection hidden, add button shown.
  update(nullptr);
}

void LineupWorkBox::update(Ref<InfoDiziNpc> disciple) {
  // A locked card has neither content_ nor addButton_, so the lines below would go through null.
  if (!content_) return;
  // Compared before info_ is replaced: the selection stays only when the same record is shown
  // again.
  if (!disciple || disciple != info_) setSelect(false);
  info_ = std::move(disciple);
  content_->setVisible(bool(info_));
  addButton_->setVisible(!info_);
  if (!info_) return;
  figure_->update(info_->systemNpcID, info_->getBustsURL());
  plate_->update(info_);
  updateTips();
}

void LineupWorkBox::updateTips() {
  auto inForce = DiziDataManager::getInstance().parseBuffByDiziID(info_->npcID);
  std::vector<int> buffIds = info_->dizi_buff;
  if (info_->special_buff_id > 0) {
    buffIds.insert(buffIds.begin(), info_->special_buff_id);
    // The special bonus counts as in force whatever the cache reports, and stands first. With
    // special 7 and dizi_buff {3, 4} the icons are 7, 3, 4 at heights 0, 35 and 70.
    inForce[info_->special_buff_id] = true;
  }

  traits_->discardChildren();
  for (const int id : buffIds) {
    const auto buff = getTb<BuffTb>(id);
    // The next height comes from the number of icons already added, so a skipped id leaves no gap.
    if (!buff) continue;
    const auto icon =
        traits_->addChild(RTools::getBuffIconByIconId(buff->icon_id, 0, traits_->numChildren() * kTraitPitch));
    // An id missing from the map is entered here as false and drawn grey; the tips below receive
    // the completed map.
    if (!inForce[id]) icon->setFilter(RFilter::COLOR_MATRIX_BW);
  }

  const auto tips = make<InfoTipsDiziTeji>(*info_);
  tips->dicBuff = inForce;
  traits_->setTipsFun([tips] { return BasicTips::open<TipsDiziTeji>(tips); });
}

void LineupWorkBox::setSelect(bool selected) {
  if (selection_) selection_->setVisible(selected);
}

void LineupWorkBox::press(Point at) {
  setSelect(true);
  emit(kSelect);
  // info_ is tested when the timer fires, since an update during the half second may have emptied
  // the card.
  hold_ = after(kHoldTime, [this, at] {
    // A finger that has moved as far as a drag does not pick the disciple up.
    if (info_ && Tap::within(at, Stage::get().designPointer())) startDragging();
  });
}

void LineupWorkBox::startDragging() {
  const auto [width, height] = DiziTexiaoMovie::kSize;
  const auto ghost = make<BitmapData>(width * kGhostScale, height * kGhostScale);
  ghost->draw(figure_, Matrix::scaling(kGhostScale, kGhostScale));
  setDragData(localTo(*GameManager::gameBox), ghost, TYPE_BOX_WORK, info_);
}

void LineupWorkBox::receivedDragData(const std::string&, const std::any& data) {
  SoundManager::getInstance().playTexiaoSound("dizi_buzhen_up");
  // Both accepted drag types carry a Ref<InfoDiziNpc>; a type added to dragTypeList must do the
  // same, or the cast throws.
  emit(kDropped, std::any_cast<Ref<InfoDiziNpc>>(data));
}
