/*
 * Runs the rankings window from the cards' entrance to the lists and back. Once the sheet is
 * loaded, build makes the four lists and the cards and asks the server once for all rankings. A
 * tapped card goes through chooseCard to showList, which has switchTab fill the matching list;
 * goBack reverses the movement. The answer and the tap may come in either order: whichever is
 * second fills the list. Flags and held input keep taps out while things move, and dispose resets
 * the state for the next opening.
 */
#include "view/ui/rank/RankUI.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "platform/display/Graphics.h"
#include "server/PHPServer.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/list/PMoveBoxPanel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/pet/TipsPetInfo.h"
#include "view/ui/rank/RankBattleSingle.h"
#include "view/ui/rank/RankBtnItem.h"
#include "view/ui/rank/RankKillSingle.h"
#include "view/ui/rank/RankLevelSingle.h"
#include "view/ui/rank/RankPetItem.h"
#include "view/ui/rank/RankUserBattle.h"
#include "view/ui/rank/RankUserLevel.h"

namespace {

constexpr char kAllRankings[] = "RankingService.getAllRankingList";
constexpr uint32_t kLevelTip = 25000, kPowerTip = 25001;
constexpr uint32_t kTipColor = 0x00538D;

constexpr SlidingLayout kCards{.box = {207, 508}, .showNum = 4, .gap = 8};
constexpr Point kCardsAt{-8, 100};
constexpr double kCardsFlyFrom = 1000;
constexpr auto kFlyInAfter = 500ms, kFlyTime = 400ms, kFlyStagger = 200ms;
constexpr auto kFade = 400ms, kSlide = 400ms;
constexpr double kDrawerSlide = 120;  // leaves the chosen card only the edge of its cloth, past its caption

constexpr Point kListAreaAt{45, 80};
constexpr Point kListAt{100, 40};
constexpr double kListWidth = 793;
constexpr PageLayout kSixRows{1, 6, {820, 68}, {kListWidth, 390}};
// The rankings with an own row use this layout: the list ends at 40 + 338 = 378, above the own row
// at 430. Six rows end at 40 + 390 = 430.
constexpr PageLayout kFiveRows{1, 5, {820, 68}, {kListWidth, 338}};
constexpr Point kOwnRowAt{100, 430};
constexpr Point kTipLineAt{925, 585};  // inside the frame's lower right corner
constexpr Point kBackAt{20, 129};      // on the drawer, left of the rows
constexpr Rect kBackArea{0, 100, 100, 498};

// A list starts hidden, and switchTab shows the one that is wanted.
template <class List>
Ref<List> addList(RSprite& area, const PageLayout& layout) {
  const auto list = area.addAt<List>(kListAt, layout);
  list->openPageText(true);
  list->setVisible(false);
  return list;
}

}  // namespace

Ref<Bitmap> RankUI::getB(const std::string& name) const { return bigImages->getBitmap(name); }

Ref<BitmapData> RankUI::getD(const std::string& name) const { return bigImages->getBitmapData(name); }

void RankUI::onShow(const Value&) {
  initUI();
  tips = make<TipsPetInfo>();
  tips->closeAutoDispose();
  loadSheet("assets/images/ui/rankUI/1", [this] { build(); });
}

void RankUI::build() {
  // Must come first: getD below and the rows' getB read the pictures through bigImages.
  bigImages = sheet_;
  addLists();

  cards_ = addAt<PMoveBoxPanel<RankBtnItem>>(kCardsAt, kCards);
  cards_->autoSelectFirst = false;
  cards_->btnPrev()->setVisible(false);
  cards_->btnNext()->setVisible(false);
  cards_->setData({{1, kKill}, {2, kBattle}, {3, kLevel}, {4, kPet}});
  cards_->setMouseEvent(false, InputOff::kHeld);  // Until they have flown in.

  backControls_ = add<RSprite>(true);
  // The strip along the left edge goes back as well, beneath the button, which takes its own taps.
  const auto backArea = backControls_->add<RSprite>(true);
  backArea->graphics().fillRect(kBackArea, 0, 0);
  listen(backArea, Mouse::kClick, [this] { goBack(); });
  backControls_->addAt<PBmpButton>(kBackAt, sheet_, "backBtn_", [this] { goBack(); });
  backControls_->setVisible(false);

  addPicture({}, sheet_, "title")->centerOn({size.width / 2, 40});
  addPicture({}, sheet_, "mrdown")->setPosition(0, size.height - getD("mrdown")->height());
  raiseButtons();
  after(kFlyInAfter, [this] { flyIn(); });
  PHPServer::getInstance().sendData(
      kAllRankings, {playerId()},
      {.success = guard([this](const std::string& type, const Value& data) { callBack(type, data); })});
}

void RankUI::addLists() {
  listArea_ = addAt<RSprite>(kListAreaAt, true);
  listArea_->addPicture({}, sheet_, "bg_panel");
  header_ = listArea_->addPicture({kListAt.x, 2}, sheet_, "nav_kill");
  killList_ = addList<RPageMovePanel<RankKillSingle>>(*listArea_, kSixRows);
  battleList_ = addList<RPageMovePanel<RankBattleSingle>>(*listArea_, kFiveRows);
  levelList_ = addList<RPageMovePanel<RankLevelSingle>>(*listArea_, kFiveRows);
  petList_ = addList<RPageMovePanel<RankPetItem>>(*listArea_, kSixRows);
  // kTipLineAt is given in the window's coordinates, so the area's own offset comes off: {925 -
  // 45, 585 - 80} is {880, 505}.
  tipLine_ = listArea_->addLabel(kTipLineAt - kListAreaAt, "", {.color = kTipColor, .align = TextAlign::Right});
  listArea_->setVisible(false);
}

// Cards start 200 ms apart and fly for 400 ms, so the fourth, delayed by 600 ms, lands last, at
// 1000 ms. Its landing alone unlocks the cards; unlocking at an earlier one would allow a choice
// while others still move.
void RankUI::flyIn() {
  for (int i = 0; i < 4; ++i) {
    const auto card = cards_->getBoxFromIndex(i);
    if (!card) continue;
    const double home = card->x();
    card->setX(kCardsFlyFrom);
    tween(card, kFlyTime, {.x = home}, {.delay = kFlyStagger * i, .onComplete = [this, i] {
                                          if (i < 3) return;
                                          flying_ = false;
                                          cards_->setMouseEvent(true);
                                        }});
  }
}

void RankUI::chooseCard(RankBtnItem& card) {
  // chosen_ stays set from the tap until goBack has finished, so a second card can't be chosen in
  // between.
  if (flying_ || chosen_) return;
  chosen_ = &card;
  // The whole window takes no input during the fade and the slide; showList gives it back.
  setMouseEvent(false, InputOff::kHeld);
  for (int i = 0; i < 4; ++i) {
    const auto other = cards_->getBoxFromIndex(i);
    if (!other || other.get() == &card) continue;
    other->setMouseEvent(false, InputOff::kHeld);
    tween(other, kFade, {.alpha = 0});
  }
  after(kFade, [this] {
    chosen_->setSelect(false);
    const auto& strip = cards_->strip();
    stripHome_ = strip->x();
    // The strip moves by the card's own place plus 120, so every card ends at the same spot: one
    // at x 215 sends the strip to -335 and stands at -120.
    tween(strip, kSlide, {.x = -(chosen_->x() + kDrawerSlide)}, {.onComplete = [this] { showList(); }});
  });
}

void RankUI::showList() {
  // Noted before switchTab, which does nothing while the rankings are still on their way; callBack
  // then reads the kind from here.
  _aotuType = chosen_->typeStr();
  switchTab(_aotuType);
  listArea_->setVisible(true);
  listArea_->setAlpha(0);
  tween(listArea_, kFade, {.alpha = 1});
  backControls_->setVisible(true);
  backControls_->bringToFront();
  // While its list shows, the chosen card's tap would bring what shows already; the back controls end the list.
  cards_->setMouseEvent(false, InputOff::kChosen);
  setMouseEvent(true);
}

void RankUI::goBack() {
  if (!chosen_) return;
  // The back controls go first, so that a second tap can't start the return again.
  backControls_->setVisible(false);
  tween(listArea_, kFade, {.alpha = 0}, {.onComplete = [this] { listArea_->setVisible(false); }});
  tween(cards_->strip(), kSlide, {.x = stripHome_}, {.onComplete = [this] {
          cards_->setMouseEvent(true);
          for (int i = 0; i < 4; ++i) {
            const auto card = cards_->getBoxFromIndex(i);
            card->setMouseEvent(true);
            tween(card, kFade, {.alpha = 1});
          }
          // Cleared only when the strip is home: until then chooseCard refuses taps, and
          // stripHome_ can't be taken from a strip in motion.
          chosen_ = nullptr;
        }});
}

// A null answer leaves panel_ empty, and the lists stay hidden. If a card was opened before the
// answer came, its list is filled now.
void RankUI::callBack(const std::string& type, const Value& data) {
  if (type != kAllRankings || data.isNull()) return;
  panel_.emplace(data);
  if (!_aotuType.empty()) switchTab(_aotuType);
}

void RankUI::switchTab(const std::string& kind) {
  // Without data this returns before _curType is set, so that callBack's later call for the same
  // kind isn't taken for a repeat. Choosing the same card again after going back keeps the list as
  // it was left.
  if (!panel_ || kind == _curType) return;
  _curType = kind;
  killList_->setVisible(false);
  battleList_->setVisible(false);
  levelList_->setVisible(false);
  petList_->setVisible(false);
  killList_->setData({});
  battleList_->setData({});
  levelList_->setData({});
  // The own row is made anew for each kind, and only combat power and level have one; without this
  // the last kind's row would stay under the new list.
  if (ownRow_) ownRow_->dispose();
  ownRow_ = nullptr;
  tipLine_->setVisible(false);
  // The kind is also the end of the picture's name: lv gives nav_lv.
  header_->setBitmapData(getD("nav_" + kind));

  if (kind == kKill) {
    killList_->setData(panel_->killList);
    killList_->setVisible(true);
  } else if (kind == kBattle) {
    battleList_->setData(panel_->battleList);
    battleList_->setVisible(true);
    ownRow_ = listArea_->addAt<RankUserBattle>(kOwnRowAt, panel_->userBattle);
    tipLine_->setHtml(Lan::t(kPowerTip));
    tipLine_->setVisible(true);
  } else if (kind == kLevel) {
    levelList_->setData(panel_->levelList);
    levelList_->setVisible(true);
    ownRow_ = listArea_->addAt<RankUserLevel>(kOwnRowAt, panel_->userLevel);
    tipLine_->setHtml(Lan::t(kLevelTip));
    tipLine_->setVisible(true);
  } else if (kind == kPet) {
    petList_->setData(panel_->petList);
    petList_->setVisible(true);
  }
}

void RankUI::close() {
  dispose();
  _curType.clear();
}

void RankUI::dispose() {
  if (tips) tips->dispose();
  tips = nullptr;
  BasicUI::dispose();
  bigImages = nullptr;
  panel_.reset();
  // Left set, the old kind would make switchTab skip the new, empty lists at the next opening.
  _curType.clear();
  _aotuType.clear();
  cards_ = nullptr;
  listArea_ = nullptr;
  header_ = nullptr;
  killList_ = nullptr;
  battleList_ = nullptr;
  levelList_ = nullptr;
  petList_ = nullptr;
  ownRow_ = nullptr;
  tipLine_ = nullptr;
  backControls_ = nullptr;
  chosen_ = nullptr;
  // The window is a singleton, so the next opening finds these members again and must start locked
  // until its cards have landed.
  flying_ = true;
}
