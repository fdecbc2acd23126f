/*
 * Shows one floor before a fight: its fighters as rows, the picked fighter's values and skills,
 * the floor's drops and the start button. initPanel builds the fixed parts with placeholder values
 * and asks the server for the floor; applyFloor then adds the rows, marks the beaten ones and
 * decides whether the floor can be fought. selectRow refreshes the details for a row, and start
 * sends the challenge and opens the fight with a record of the panel's state. The answer is kept
 * in dataInfo_, which start needs for that record.
 */
#include "view/scene/pagoda/TowerPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/drop/PGetDropArray.h"
#include "model/rtools/Power.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemSkillIDBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/pagoda/BuyLife.h"
#include "view/scene/pagoda/LeftPanel.h"
#include "view/scene/pagoda/PagodaScene.h"
#include "view/scene/pagoda/TowerPanelBarButton.h"

namespace {

constexpr int kWidth = 790, kHeight = 570;
constexpr Point kRowsAt{40, 70};
constexpr Point kPointerX{18, 0};
constexpr Point kBoxAt{310, 70};
constexpr Size kBox{450, 430};
constexpr Point kStatsAt{330, 75};
constexpr double kStatPitchX = 210, kStatPitchY = 36;
constexpr Point kSkillsAt{345, 250};
constexpr double kSkillPitch = 140;
constexpr Point kDropsAt{340, 392};
constexpr double kDropPitch = 50, kDropSize = 41;
constexpr Point kStartAt{445, 448};
// The number starts just past "Floor", so that three digits still end short of the ribbon's ornament.
constexpr double kFloorFromMiddle = 26, kTitleMiddle = 17;
// The order is shared with values_ and with the stats array in selectRow; a change in one place
// alone would put numbers beside the wrong pictures.
constexpr const char* kStatImages[] = {"tower/hp",      "tower/shenfa", "tower/attack",
                                       "tower/defense", "tower/bone",   "tower/inForce"};

// The same picture as arrowPath(2), shown until selectRow sets the grades of a fighter.
constexpr char kFirstArrow[] = "assets/images/img/img_arrow_3.png";

// Grades -1 to 3 of a skill link.
std::string arrowPath(int grade) { return concat("assets/images/img/img_arrow_", grade + 1, ".png"); }

}  // namespace

void TowerPanel::open(Arg<CBigImages> sheet, Ref<InfoTowerFloor> record, Action onClose) {
  make<TowerPanel>(true)->initPanel(sheet, std::move(record), std::move(onClose));
}

TowerPanel::TowerPanel(bool isMouseEvent) : RSprite(isMouseEvent) {}

// Tells which rows are already beaten. With 7 floors passed, floor 7 has all of them beaten and
// floor 9 none. Floor 8 depends on the order: of three rows, order 0 marks none, order 1 marks row
// 2, and order 2 marks rows 1 and 2.
std::vector<bool> TowerPanel::beatenRows(int floor, int passed, int order, int rows) {
  std::vector<bool> beaten(rows, false);
  for (int row = 0; row < rows; ++row) {
    if (floor <= passed) {
      beaten[row] = true;
    } else if (floor == passed + 1) {
      // Rows run from the last fighter at the top to the first at the bottom.
      beaten[row] = (order == 2 && row > 0) || (order == 1 && row == rows - 1);
    }
  }
  return beaten;
}

// Finds the next fighter to meet, which is the lowest row on screen not yet beaten and so the
// highest index. {false, false, true} gives 1 and {false, true, true} gives 0; a list that is all
// beaten, or empty, also gives 0.
int TowerPanel::firstRow(const std::vector<bool>& beaten) {
  int last = 0;
  bool any = false;
  for (int row = 0; row < static_cast<int>(beaten.size()); ++row) {
    if (!beaten[row]) {
      last = row;
      any = true;
    }
  }
  return any ? last : 0;
}

// The record must not be null, as its level is read at once; the close action may be empty.
void TowerPanel::initPanel(Arg<CBigImages> sheet, Ref<InfoTowerFloor> record, Action onClose) {
  sheet_ = sheet.get();
  record_ = std::move(record);
  onClose_ = std::move(onClose);
  level_ = record_->level;
  // Has to come before the request, since applyFloor puts its rows into rowHolder_ and switches
  // startButton_, both made in build.
  build();
  PHPServer::getInstance().sendData(SERVICE_LEVEL, {playerId(), level_},
                                    {.success = guard([this](const Value& content) { applyFloor(content); })});
  const auto dialog = PAlertPanel::showMyPanel(kKind, this, kWidth, kHeight,
                                               {.close = true,
                                                .onClose =
                                                    [action = onClose_] {
                                                      if (action) action();
                                                    },
                                                .open = false});
  const auto title = dialog->setTitle(sheet_->getBitmap("tower/title"));
  const auto number = make<RSprite>();
  number->addLabel({kWidth / 2.0 + kFloorFromMiddle, kTitleMiddle - 24}, std::to_string(level_),
                   {.color = 0xFFEA00,
                    .size = 40,
                    .bold = true,
                    .outline = GlowFilter{.color = 0xFF6204, .blurX = 6, .blurY = 6, .strength = 3}});
  dialog->setUpDisplayObject(number);
  dialog_ = dialog;
  dialog->autoShow();
}

void TowerPanel::build() {
  const auto box = addAt<PGrid9BasicPanel>(kBoxAt, kBox.width, kBox.height, Padding(15));
  box->init(sheet_->getBitmapData("bg_scale9"));
  box->setAlpha(0.8);
  addPicture(kBoxAt + Point(15, 10), sheet_, "shuxing");
  addPicture(kBoxAt + Point(15, 150), sheet_, "tower/black");
  addPicture(kBoxAt + Point(15, 282), sheet_, "tower/txt");
  for (int stat = 0; stat < 6; ++stat) {
    // Two columns, filled row by row: stat 3 falls in column 1 of row 1, at 330 + 210 = 540 across
    // and 75 + 40 + 36 = 151 down.
    const Point at = kStatsAt + Point(kStatPitchX * (stat % 2), 40 + kStatPitchY * (stat / 2));
    addPicture(at, sheet_, kStatImages[stat]);
    values_.push_back(addLabel(at + Point(80, 2), "0", {.color = 0x530E06, .size = 22, .bold = true}));
  }
  for (int skill = 0; skill < 3; ++skill) {
    const Point at = kSkillsAt + Point(kSkillPitch * skill, 0);
    skills_.push_back(addAt<ItemSkillIDBox>(at, 0, 0, 0, 6));
    // Three skills have two links between them, so the last box gets no arrow.
    if (skill < 2) arrows_.push_back(addChild(make<PSwfBitmap>(kFirstArrow, at.x + 85, at.y + 25)));
  }
  // A floor without an NPC record or a drop id shows no drop strip at all. The icons run in one
  // line, 50 apart from 340, and do not wrap.
  if (record_->npc && record_->npc->sys_drop_id > 0) {
    addPicture(kDropsAt - Point(10, 8), sheet_, "tower/itemBG");
    double x = kDropsAt.x;
    for (const DropRecord& drop : PGetDropArray::getDropArray(record_->npc->sys_drop_id)) {
      const auto icon = addAt<ItemDropDataBox>({x, kDropsAt.y}, drop, 0, 0, 4, false);
      icon->setSize(kDropSize, kDropSize);
      x += kDropPitch;
    }
  }
  rowHolder_ = addAt<RSprite>(kRowsAt, true);
  // Starts at the height of row 0, 70 + 40 = 110, by the same sum that selectRow uses to move it.
  pointer_ = addChild(sheet_->getBitmap("tower/gwide"), {kPointerX.x, kRowsAt.y + 40});
  startButton_ = addAt<PBmpButton>(kStartAt, sheet_, "tower/startBtn", [this] { start(); });
  // Until the floor's answer shows that this floor is the next to fight.
  startButton_->setEnabled(false);
}

void TowerPanel::applyFloor(const Value& content) {
  dataInfo_ = content;
  std::vector<Value> fighters(content["tower_info"].begin(), content["tower_info"].end());
  // Puts the first fighter at the bottom, as beatenRows assumes; without this the beaten marks
  // would land on the wrong fighters.
  std::reverse(fighters.begin(), fighters.end());
  const Value& user = content["user_tower"];
  const int passed = user["passed_tower_level"].toInt();
  const int order = user["passed_npc_order"].toInt();
  const auto beaten = beatenRows(level_, passed, order, static_cast<int>(fighters.size()));
  // Only the floor right above the last passed one can be fought: with 7 passed, floor 8 enables
  // the button, while floors 7 and 9 leave it disabled and grey.
  const bool next = level_ == passed + 1;
  startButton_->setEnabled(next);
  if (!next) startButton_->setFilter(RFilter::COLOR_MATRIX_BW);
  // Rows are only ever appended, so this counts on running once for each panel.
  for (int row = 0; row < static_cast<int>(fighters.size()); ++row) {
    const auto bar = rowHolder_->addAt<TowerPanelBarButton>({0, row * kRowPitch}, true);
    bar->initPanel(sheet_, getTb<NPCTb>(fighters[row]["sys_npc_id"].toInt()), beaten[row], fighters[row], row);
    // The handler finds its bar by index, so rows_ has to stay in the order in which the bars were
    // made. The flag is read at the tap, not when the bar is set up.
    listen(bar, TowerPanelBarButton::PAGEDA_TOWER_BAR_EVENT, [this, row] {
      if (!rows_.at(row)->isFailure) selectRow(row);
    });
    rows_.push_back(bar);
  }
  PagodaScene::getInstance().openPanleData = Value();
  // With no fighters nothing is selected, and the values stay at the zeros set in build.
  if (!rows_.empty()) selectRow(std::min(firstRow(beaten), static_cast<int>(rows_.size()) - 1));
}

// The row must be a valid index into rows_. If its bar has no NPC record, the values, skills and
// arrows keep what they showed before, yet the row is still highlighted and the pointer still
// moves.
void TowerPanel::selectRow(int row) {
  for (int each = 0; each < static_cast<int>(rows_.size()); ++each) rows_[each]->select(each == row);
  const Ref<NPCTb>& npc = rows_[row]->info;
  if (npc) {
    const int stats[] = {npc->hp, npc->shenfa, npc->attack, npc->defense, npc->bone, npc->in_force};
    for (int stat = 0; stat < 6; ++stat) values_[stat]->setHtml(std::to_string(stats[stat]));
    std::vector<Ref<SkillTb>> records;
    const double ids[] = {npc->fight_skill_1, npc->fight_skill_2, npc->fight_skill_3};
    for (int skill = 0; skill < 3; ++skill) {
      skills_[skill]->updateID(static_cast<int>(ids[skill]));
      records.push_back(getTb<SkillTb>(static_cast<int>(ids[skill])));
    }
    const auto grades = RTools::getSkillRate(records[0], records[1], records[2]);
    // Each grade picks the arrow between two neighbouring skills; a grade of -1 gives picture 0
    // and a grade of 3 gives picture 4.
    for (int link = 0; link < 2; ++link) arrows_[link]->update(arrowPath(grades[link]));
  }
  tween(pointer_, 500ms, {.y = kRowsAt.y + row * kRowPitch + 40});
}

void TowerPanel::start() {
  auto& scene = PagodaScene::getInstance();
  // The record for the fight needs the left panel's count of lives, so without that panel no
  // challenge is sent.
  if (!scene.leftPanel) return;
  // A true result ends the attempt here, before the server is asked for a fight.
  if (pagoda::offerLifeWhenNone(dialog_, true)) return;
  // Put together before the request and captured by the handler, which therefore needs nothing
  // from this panel when the answer comes, even if dispose has cleared dataInfo_ by then.
  const Value battle = Value::object(
      {{"type", "tower"},
       {"openPanleData", Value::object({{"lastLeft", scene.leftPanel->leftCount()},
                                        {"level", level_},
                                        {"passed_npc_order", dataInfo_["user_tower"]["passed_npc_order"]}})}});
  // The request names the player but no floor. What ties it to the floor on view is that
  // applyFloor enables the button for the next floor alone.
  RCircleLoading::send(SERVICE_CHALLENGE, {playerId()},
                       {.success = [battle](const std::string& command, const Value& content) {
                         // The captured record is const inside the handler, so the fight's id is
                         // set on a new Value.
                         Value data = battle;
                         data.set("pkID", content["pk_id"]);
                         Screens::open(GameManager::PK, data);
                       }});
}

void TowerPanel::updateData(const std::string&, const Value& content) {
  Screens::open(GameManager::PK, Value::object({{"pkID", content["pk_id"]}, {"type", "tower"}}));
}

void TowerPanel::dispose() {
  RSprite::dispose();
  sheet_ = nullptr;
  record_ = nullptr;
  // The dialog's close handler captured its own copy of the action, so clearing this member does
  // not cancel it.
  onClose_ = {};
  dataInfo_ = Value();
  rows_.clear();
  rowHolder_ = nullptr;
  skills_.clear();
  arrows_.clear();
  values_.clear();
  pointer_ = nullptr;
  startButton_ = nullptr;
}
