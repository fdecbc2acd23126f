/*
 * Draws one tower floor and redraws it whenever setData hands over another record. build creates
 * the lasting parts once; setData clears what the previous record left, then branches on the
 * scene's towerType to drawFloor or drawRoom. Head, note and placeholder pictures are reused and
 * only shown or hidden, while marks and note contents are disposed and made anew. In room mode
 * updatePvpTime counts the record's grap_time down and rewrites the award label.
 */
#include "view/scene/pagoda/tower/ItemTowerBoss.h"

#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/drop/PGetDropArray.h"
#include "platform/data/Numbers.h"
#include "platform/display/Shape.h"
#include "ui/base/RFilter.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/head/NpcColorHead.h"
#include "ui/scroll/Axis.h"
#include "ui/scroll/CardPress.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/Stools.h"
#include "ui/tips/CTips.h"
#include "view/scene/pagoda/PagodaScene.h"
#include "view/scene/pagoda/tower/HeadMovie.h"

namespace {

constexpr double kHeadScale = 0.8;
constexpr double kLevelHigher = -15;
constexpr int kFirstGrade = 4;
constexpr Point kHeadAt{-40, 0};
constexpr Point kMarkAt{0, -22};
constexpr Point kOwnMarkAt{0, 30};
constexpr double kFightBob = 7;
constexpr Point kDropCentre{48, -6};
constexpr double kDropRadius = 25;
// A note to the left of its keeper ends short of the help, which stands over the top of the view.
constexpr Point kNoteLeftAt{-212, 10}, kNoteRightAt{60, 10};
constexpr double kNoteColumn = 135;
constexpr double kNoteFoot = 14;  // Below the last name.
constexpr double kReadableSize = 14;
constexpr uint32_t kNoteTitle = 41019, kEmptyRoom = 41018, kDropTip = 500020;
constexpr uint32_t kNoteColor = 0x530E06;

}  // namespace

ItemTowerBoss::ItemTowerBoss() : RSprite(true) { build(); }

void ItemTowerBoss::build() {
  auto& sheet = *PagodaScene::getInstance().bigImages();
  head_ = addAt<NpcColorHead>(kHeadAt);
  head_->setScale(kHeadScale);
  head_->updateColor(kFirstGrade);
  head_->setLevelOffsetY(kLevelHigher);
  unknown_ = addChild(sheet.getBitmap("unknow"));
  unknown_->setVisible(false);
  idle_ = addChild(sheet.getBitmap("tower/idle"));
  idle_->setVisible(false);
  note_ = addAt<RSprite>(kNoteLeftAt);
  noteBackground_ = note_->addChild(sheet.getBitmap("tower/bg_desc"));
  noteText_ = note_->add<RSprite>();
  // The marks take input, or the drop's icon among them could not open its tip.
  marks_ = add<RSprite>(true);
  bindCardPress(*this, {}, [this] { tapped(); }, Axis::vertical());
}

void ItemTowerBoss::setNoteSide(bool left) { note_->setPosition(left ? kNoteLeftAt : kNoteRightAt); }

// Drops everything tied to the previous record. The references are cleared with it, so that tapped
// does not test an icon and writeAward does not write to a label that belongs to the old drawing.
// The filter goes too, or a head greyed for a passed floor would stay grey on the next one.
void ItemTowerBoss::clearMarks() {
  marks_->disposeChildren();
  drop_ = nullptr;
  award_ = nullptr;
  head_->clearFilters();
}

void ItemTowerBoss::setData(Ref<InfoTowerFloor> record) {
  data_ = std::move(record);
  clearMarks();
  // drawFloor hides the whole item when its record has no guardian, so a reused item must be shown
  // again first.
  setVisible(true);
  // No record means the floor is unknown: only the placeholder picture stays, and tapped ignores
  // input.
  if (!data_) {
    head_->setVisible(false);
    note_->setVisible(false);
    unknown_->setVisible(true);
    idle_->setVisible(false);
    return;
  }
  // Both are shown again here because an earlier record may have hidden them: writeNames hides an
  // empty note, and drawFloor hides the head on the player's own floor.
  note_->setVisible(true);
  head_->setVisible(true);
  unknown_->setVisible(false);
  idle_->setVisible(false);
  if (PagodaScene::getInstance().towerType == PagodaScene::kFloors) {
    drawFloor(*data_);
  } else {
    drawRoom(*data_);
  }
}

void ItemTowerBoss::drawFloor(const InfoTowerFloor& record) {
  if (!record.npc) return setVisible(false);
  writeNames(record.alliance_user);
  head_->choseToShow(false, true);
  head_->updateIconID(record.npc->icon_id);
  head_->updateColor(record.npc->color);
  head_->updateName(record.npc->name, record.npc->color);
  auto& scene = PagodaScene::getInstance();
  auto& sheet = *scene.bigImages();
  // The passed floor decides the look. With passed at 5, floor 3 has a grey head, floor 5 shows
  // the player's marker in place of the head, floor 6 gets the bobbing fight mark, and floors from
  // 6 up show a reward if the guardian has a drop id.
  const int passed = scene.passedLevel();
  if (record.level < passed) head_->setFilter(RFilter::COLOR_MATRIX_BW);
  if (record.level == passed) {
    marks_->addAt<HeadMovie>(kOwnMarkAt, sheet.getBitmapData("tower/my_pos"));
    head_->setVisible(false);
    return;
  }
  if (record.level == passed + 1) marks_->addAt<HeadMovie>(kMarkAt, sheet.getBitmapData("pk"), true, kFightBob);
  if (record.level > passed && record.npc->sys_drop_id > 0) addDrop(record.npc->sys_drop_id);
}

void ItemTowerBoss::addDrop(int dropId) {
  const DropList drops = PGetDropArray::getDropArray(dropId);
  // A drop id that resolves to nothing leaves no empty frame behind.
  if (drops.empty()) return;
  const auto frame = marks_->addChild(PagodaScene::getInstance().bigImages()->getBitmap("itemBG"));
  frame->centerOn(kDropCentre);
  drop_ = marks_->add<ItemDropDataBox>(drops.front(), 0, 0, 1, false, false);
  drop_->setScale(0.5);
  drop_->centerOn(kDropCentre);
  // The circle shares the icon's centre and serves as its mask, cropping the half-size icon to a
  // radius of 25.
  const auto circle = marks_->add<Shape>();
  circle->graphics().beginFill(0xFFFFFF).drawCircle(kDropCentre.x, kDropCentre.y, kDropRadius).endFill();
  drop_->setMask(circle);
  CTips::bindingTxt(drop_, Lan::t(kDropTip));
}

void ItemTowerBoss::drawRoom(const InfoTowerFloor& record) {
  head_->choseToShow(true, true);
  noteText_->disposeChildren();
  // The note background may still be stretched from a long list of names, and its width is read
  // below for centring.
  noteBackground_->setScale(1);
  award_ = nullptr;
  // A room without a holder shows the idle picture and a notice. award_ stays null, so there is no
  // label for the ticker to write to.
  if (!record.info) {
    head_->setVisible(false);
    idle_->setVisible(true);
    noteText_->addLabel(
        {0, 8}, Lan::t(kEmptyRoom),
        {.color = kNoteColor, .size = 18, .width = noteBackground_->width(), .align = TextAlign::Center});
    return;
  }
  const auto& holder = *record.info;
  const int grade = Stools::getUserColorByLevel(holder.level);
  head_->updateColor(grade);
  head_->updateIconID(holder.icon_id);
  head_->updateName(holder.zm_name, grade);
  head_->updateLevel(holder.level);
  // On the player's own room the marker is added beside the head, whereas drawFloor hides the head
  // for it.
  if (holder.uid == playerId())
    marks_->addAt<HeadMovie>(kOwnMarkAt, PagodaScene::getInstance().bigImages()->getBitmapData("tower/my_pos"));
  noteText_->addPicture({10, 6}, PagodaScene::getInstance().bigImages(), "icon_lp");
  // The first figure is the record's pool_reward; updatePvpTime later overwrites the label with
  // the amount heldAward works out. Keeping award_ is what makes that possible without a redraw.
  award_ = noteText_->addLabel({48, 8}, formatNumber(holder.pool_reward), {.color = kNoteColor, .size = 18});
}

void ItemTowerBoss::writeNames(const std::vector<std::string>& names) {
  noteText_->disposeChildren();
  noteBackground_->setScale(1);
  // With no names the whole note disappears; setData shows it again for the next record.
  if (names.empty()) return note_->setVisible(false);
  const LabelStyle style{.color = kNoteColor, .size = 16, .width = kNoteColumn, .align = TextAlign::Center};
  // A title too long for one readable line of the column takes two, and the note grows under them.
  const auto title = noteText_->addLabel({0, 4}, Lan::t(kNoteTitle),
                                         {.color = kNoteColor,
                                          .size = 16,
                                          .bold = true,
                                          .width = kNoteColumn,
                                          .align = TextAlign::Center,
                                          .twoLinesBelow = kReadableSize});
  // Each line starts at the measured foot of the one above, so a title on two lines or a wrapped
  // name pushes the rest down.
  double y = title->y() + title->height();
  for (const auto& name : names) {
    const auto line = noteText_->addLabel({0, y}, RTools::plainInColor(name, ""), style);
    y += line->height();
  }
  // The background only ever grows here. Names ending at y 150 need 164, so a shorter background
  // is stretched to that and a taller one is left alone. The height compared is the natural one,
  // thanks to the scale reset at the top.
  if (y + kNoteFoot > noteBackground_->height()) noteBackground_->setHeight(y + kNoteFoot);
}

void ItemTowerBoss::updatePvpTime() {
  if (!data_ || !data_->info || data_->info->grap_time <= 0) return;
  // The countdown is kept in the record itself, so drawing the same record again continues from
  // the current value. At 1 the tick lowers it to 0 and writes the award once more; later ticks
  // return early.
  --data_->info->grap_time;
  writeAward();
}

// Relies on the caller having checked data_ and its info; only the label is tested here.
void ItemTowerBoss::writeAward() {
  if (!award_) return;
  award_->setHtml(formatNumber(InfoTowerFloor::heldAward(data_->info->grap_time, data_->one_hour_award)));
}

void ItemTowerBoss::tapped() {
  if (!data_) return;
  // A tap on the reward icon belongs to its tip and must not count as a tap on the floor. An empty
  // room still raises the event, because it has a record.
  if (drop_ && drop_->mouseInSelf()) return;
  emit(EVENT_BOSS_CLICK);
}

// The references are released after the base class has disposed the children. With data_ null, a
// late updatePvpTime or tap returns at its first check.
void ItemTowerBoss::dispose() {
  RSprite::dispose();
  data_ = nullptr;
  head_ = nullptr;
  unknown_ = nullptr;
  idle_ = nullptr;
  note_ = nullptr;
  noteBackground_ = nullptr;
  noteText_ = nullptr;
  award_ = nullptr;
  marks_ = nullptr;
  drop_ = nullptr;
}
