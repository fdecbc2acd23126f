/*
 * Builds the report of one match from its record and puts it in a dialog. open() makes the
 * content, sets the dialog up and shows it; the constructor draws both players, the score and one
 * row per fight. Names, icons and levels are not in the match: they are looked up by uid in the
 * scene's player list, and a uid without a seat falls back to blanks and zeros. A row's button
 * runs replay(), which opens the fight screen and closes the dialog remembered in shown(). The
 * scene's picture sheet has to be loaded first, as nearly all pictures come from it.
 */
#include "view/scene/huashanlj/BattleShow.h"

#include "core/FeatureKeys.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/head/CNPCHead.h"
#include "view/scene/huashanlj/Head.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"
#include "view/scene/huashanlj/PlayerItem.h"
#include "view/scene/huashanlj/PlayerList.h"

namespace huashanlj {
namespace {

constexpr int kFightText = 5001;
constexpr Size kDialog{760, 400};
constexpr double kMiddle = 380;
// Heads are centred this far to either side of the middle: 380 - 250 = 130 and 380 + 250 = 630 in
// the 760 wide dialog.
constexpr double kHeadY = 40, kHeadsApart = 250;
constexpr double kRowsY = 200, kRowPitch = 60;
constexpr int kBestOf = 3;

// The dialog opened last, kept for replay() to close. The handle is weak, so it does not keep a
// closed dialog alive.
Weak<PAlertPanel>& shown() {
  static Weak<PAlertPanel> dialog;
  return dialog;
}

}  // namespace

// The sign tells who won the fight and the size, 1 to 3, how clearly. The words are picture names
// in the scene's sheet, so they must match it exactly.
std::string BattleShow::gradePicture(int battleResult) {
  switch (battleResult) {
    case 1: return "大胜";
    case 2: return "胜利";
    case 3: return "险胜";
    case -1: return "惨败";
    case -2: return "败北";
    case -3: return "惜败";
    default: return {};
  }
}

// The right figure is derived and not counted from the fights, so the two add up to 3: two left
// wins give {2, 1}, an empty fight list gives {0, 3}.
std::pair<int, int> BattleShow::score(const Value& match) {
  const int left = HuaShanLJScene::winBattleLeftNum(match);
  return {left, kBestOf - left};
}

void BattleShow::open(const Value& match) {
  const auto content = make<BattleShow>(match);
  // Made unopened, so that the title and the resting place are set before autoShow() brings it up.
  const auto dialog = PAlertPanel::showPanel(content, kDialog.width, kDialog.height, {.open = false});
  dialog->setTitle(HuaShanLJScene::getInstance().getD("战报查看弹框头部"));
  // Centred, the report's title would cut into the champion's plate, whose words then read above it.
  if (const auto* head = HuaShanLJScene::getInstance().head(); head && head->championPlate())
    dialog->restBelow(*head->championPlate());
  dialog->autoShow();
  shown() = dialog;
}

BattleShow::BattleShow(const Value& match) : RSprite(true), match_(match) {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  // A negative uid settles this before any fight is counted, while the figures below go by the
  // count of won fights alone.
  const bool leftWon = HuaShanLJScene::winBattle(match);
  const auto backdrop = addChild(scene.getD("比例bg"));
  backdrop->setPosition(kMiddle - backdrop->width() / 2, kHeadY + 30);
  addHead(match["left"].toInt(), kMiddle - kHeadsApart, leftWon);
  addHead(match["right"].toInt(), kMiddle + kHeadsApart, !leftWon);

  const auto [left, right] = score(match);
  const bool leftFigureWins = left >= 2;
  // The sheet has one set of digits for the winner and one for the loser: a score of 2 to 1 draws
  // "zb_2" on the left and "zb_n_1" on the right.
  const auto figure = [&](int value, bool winner, double x) {
    const auto picture = addChild(scene.getD(concat(winner ? "zb_" : "zb_n_", value)));
    picture->setPosition(x - picture->width() / 2, kHeadY + 40);
  };
  figure(left, leftFigureWins, kMiddle - 60);
  const auto colon = addChild(scene.getD("zb_："));
  colon->setPosition(kMiddle - colon->width() / 2, kHeadY + 40);
  figure(right, !leftFigureWins, kMiddle + 60);
  addFightRows();
}

void BattleShow::addHead(int uid, double middleX, bool winner) {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  const auto seat = scene.player() ? scene.player()->getPlayerItem(uid) : nullptr;
  const auto head =
      addAt<CNPCHead>({middleX - 50, kHeadY}, concat("assets/images/icon/npc_icons/", seat ? seat->iconId : 0));
  const std::string name = seat ? seat->uname : "";
  // Labels read markup, as the rows below rely on, so a player's name is escaped before it goes
  // in.
  addLabel({middleX - 80, kHeadY + 104}, escapeHtml(name),
           {.color = 0x530E06, .size = 20, .width = 160, .align = TextAlign::Center});
  const auto plate = addChild(scene.getD("场次玩家姓名LV"));
  plate->setPosition(middleX - plate->width() / 2, kHeadY + 130);
  addAt<CBmpNumEasy>({plate->bounds().right() + 2, plate->y()}, seat ? seat->level : 0, 0);
  if (winner) {
    const auto label = addChild(scene.getD("获胜"));
    label->setPosition(middleX - label->width() / 2, kHeadY - 20);
  }
  (void)head;
}

void BattleShow::addFightRows() {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  const Value& fights = match_["battle"];
  // A match without a fight list gets no rows.
  const int count = fights.isContainer() ? static_cast<int>(fights.size()) : 0;
  const auto seat = scene.player() ? scene.player()->getPlayerItem(match_["left"].toInt()) : nullptr;
  const std::string leftName = seat ? escapeHtml(seat->uname) : "";
  // The last fight fought stands at the top.
  for (int n = count - 1, row = 0; n >= 0; --n, ++row) {
    const Value fight = fights[n];
    // With three fights, the third stands at 200, the second at 260 and the first at 320; the
    // label still shows n + 1, the fight's own number.
    const double y = kRowsY + kRowPitch * row;
    const auto background = addChild(scene.getD("最新战报BG"));
    background->setPosition(kMiddle - background->width() / 2, y);
    addLabel({background->x() + 20, y + 14},
             concat("<font color='#530E06'>", Lan::t(kFightText, n + 1), "</font>", leftName),
             {.color = 0xFF6204, .size = 20});
    if (const std::string grade = gradePicture(fight["battle_result"].toInt()); !grade.empty()) {
      addChild(scene.getD(grade), {background->x() + 420, y + 6});
    }
    // The handler holds its own copy of the fight, since the loop's variable is gone by the time
    // of the tap.
    const auto button = addAt<PBmpButton>({}, scene.sheet(), "战报0", [this, fight] { replay(fight); });
    button->setPosition(background->bounds().right() - button->width() - 16,
                        y + (background->height() - button->height()) / 2);
  }
}

void BattleShow::replay(const Value& fight) {
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  PlayerList* list = scene.player();
  // The whole match goes along under "battleData", the key from which HuaShanLJScene::callBack
  // opens a report again.
  Screens::open(FeatureKeys::PK, Value::object({{"pkID", fight["report"]},
                                                {"type", "huashanLJ"},
                                                {"showAddAward", "not_showAddAward"},
                                                {"group", list ? list->group : 0},
                                                {"listY", list ? list->getRVY() : 0},
                                                {"battleData", match_}}));
  // Closing comes last: this content belongs to the dialog, and match_ and the fight are read
  // above.
  if (const auto dialog = shown().lock()) dialog->close();
}

}  // namespace huashanlj
