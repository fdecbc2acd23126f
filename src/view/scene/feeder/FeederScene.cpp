/*
 * Runs the screen where the player chooses normal or legend branch quests, picks one from a
 * carousel, and starts it, buys tries for it or hands it to the one-key run. Once the picture
 * sheet has loaded, build() lays out both pages and asks for the lists; callBack() stores the
 * answer in MoveBoxDataManager, from which the pages read. Each change of the carousel's box leads
 * to showQuest(), which sets `selected_`, the quest that the buttons act on. The selection may
 * change before an answer comes, so requests carry their own ids and costs.
 */
#include "view/scene/feeder/FeederScene.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/rtools/Lookups.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/RBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/icon/TequanIcon.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/movie/PMovieClip.h"
#include "ui/sheet/CBigImages.h"
#include "view/game/FramePorts.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/feeder/IntroBtn.h"
#include "view/scene/feeder/MoveBoxDataManager.h"
#include "view/scene/feeder/SZhiXianMovePanel.h"
#include "view/scene/feeder/ShowNPC.h"

using namespace feeder;

namespace {

constexpr char kSheet[] = "assets/images/ui/feeder/2";
constexpr char kBackground[] = "assets/images/ui/nowRecruit/img_recruit_bg";
constexpr char kMaskKey[] = "103221_1";
constexpr int kPointNormal = 103231;
constexpr int kPointStart = 103203;
// chooseNormal() registers these by index, so a change of their number must be made there too.
const std::vector<int> kListPoints{103211, 103221, 103222, 103202};

constexpr uint32_t kBuyText = 3003;
constexpr uint32_t kBoughtText = 3004;
constexpr uint32_t kNoPrivilegeText = 3033;
constexpr uint32_t kNoStarText = 3034;
constexpr uint32_t kRunningText = 3040;
constexpr uint32_t kLegendText = 3041;
constexpr uint32_t kNormalText = 3042;
constexpr uint32_t kOwnedText = 3044;
constexpr uint32_t kLegendClosedText = 3045;
constexpr Point kCloseArrowTip{4, 38};
constexpr uint32_t kLegendTimeText = 3047;
constexpr uint32_t kOfferRunText = 3050;
constexpr uint32_t kSkillTipText = 3051;
// Just below the advised skills' title, clear of the drops' row beneath, which reaches under it from its third drop.
constexpr Point kSkillTipAt{0, 30};
constexpr uint32_t kEventsText = 3052;
// The one refusal of a start that startRefused() answers with a dialog.
constexpr int kEventsRefusal = 122;
constexpr char kBuyKey[] = "feederNUM";
constexpr uint32_t kInk = 0x530E06;

// Measured from left edge to left edge: with buttons 400 wide, 15 stay free between them.
constexpr double kIntroGap = 415;
constexpr Size kIntroSize{400, 420};
constexpr double kIntroY = 130;
constexpr double kCarouselWidth = 980;
constexpr double kCarouselY = 135;
constexpr Size kFrameSize{900, 300};
constexpr double kFrameMargin = 20;  // Between the board's contents and its right edge.
// The legend's clock under the picture, whose line ends short of the titles of the column beside it.
constexpr double kLegendClockX = 140;
constexpr double kLegendLineRoom = 270;
constexpr double kLegendGap = 6;
// The advised skills, right of the drops; a longer tip is set smaller to end within the frame's border.
constexpr Point kSkillsAt{600, 56};
// The width left for the tip is 900 - 600 - 20 = 280.
constexpr LabelStyle kSkillTipStyle{.color = kInk, .size = 18, .width = kFrameSize.width - kSkillsAt.x - kFrameMargin};
constexpr double kFrameY = 252;
constexpr double kButtonsFromBottom = 80;
constexpr double kStartX = 50;
// Where the tutorial's arrow ends on the start button: within its face, whose picture has no rim above it to take a
// tap that lands just past the tip.
constexpr Point kStartArrow{135, 10};
constexpr double kOneKeyFromRight = 300;
constexpr double kDropPitch = 80;
constexpr int kDropsPerRow = 4;
// Two full rows. The second row lies where the celebrities go, so a board with celebrities shows
// only one row of drops.
constexpr int kMostDrops = 8;
constexpr double kCelebrityPitch = 170;
constexpr double kSkillPitch = 40;
constexpr Point kPrivilegeFromRight{-200, 5};
constexpr double kPrivilegeScale = 0.7;

}  // namespace

FeederScene::FeederScene() = default;

FeederScene::~FeederScene() = default;

// The count is zeroed before the event is emitted, so that listeners read the new value. Nothing
// is built here: the view's members stay null until the sheet has loaded and build() has run.
void FeederScene::onShow(const Value& data) {
  UserDataManager& player = UserDataManager::getInstance();
  player.infoTips.zhixian_num = 0;
  player.emit(UserDataManager::EVENT_UPDATE_TIPS);
  jump_ = InfoSystemJump::fromData(data);
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

// Needs the sheet, which is held from onShow() until dispose().
Ref<Bitmap> FeederScene::getB(const std::string& name, double x, double y) const {
  return sheet_->getBitmap(name, x, y);
}

// The order matters: the pages come before the guide registrations, which need `frame_` and
// `startBtn_`, and the request goes out last of the building steps, so that its answer finds the
// widgets it fills.
void FeederScene::build() {
  SoundManager::getInstance().playBackSound("feeder");
  initBg(kBackground);
  // The view is moved by minus the game's offsets, and its children are laid out against the size
  // of the shown stage.
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const double right = StageArea::shown().width;
  const Ref<Bitmap> title = view_->addPicture({}, sheet_, "1/zx");
  title->setX(std::floor((right - title->width()) / 2));
  buildChoice(right);
  buildList(right);
  const auto close =
      view_->add<RBmpButton>(sheet_->getBitmapData("else/btn_close1_up"), sheet_->getBitmapData("else/btn_close2_up"),
                             nullptr, right - 100, 0, [this] { closeTapped(); });
  // Where the tutorial's next step lies in the city, the close is the way back to it.
  GuideManager::getInstance().registerTargets(
      *close, {{close, 0, GuideSystemData::wayBackPoint, kCloseArrowTip, GuideDirection::Right}});
  // The choice is visible from here, but its buttons take no input until enableChoice() has the
  // lists.
  choice_->setVisible(true);

  RCircleLoading::send(
      SERVICE_IN, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
  GuideMaskTxtData::getInstance().regist(frame_, kMaskKey);
  GuideManager::getInstance().registerTargets(*this,
                                              {{startBtn_, kGuide, kPointStart, kStartArrow, GuideDirection::Down}});
}

// Builds the first page, with its two large buttons, and the two small switches that later lead
// from one list to the other.
void FeederScene::buildChoice(double right) {
  choice_ = view_->add<RSprite>(true);
  choice_->setVisible(false);
  // The pair is centred as one block 815 wide: on a stage of 1000 it starts at 92, and the second
  // button at 507.
  const double left = std::floor((right - kIntroGap - kIntroSize.width) / 2);
  legendBtn_ = choice_->addAt<IntroBtn>({left, kIntroY}, "assets/images/ui/feeder/intro/btn_legend1", true,
                                        [this] { chooseLegend(); });
  legendBtn_->setText(Lan::t(kLegendText), 0xFF6204);
  normalBtn_ = choice_->addAt<IntroBtn>({left + kIntroGap, kIntroY}, "assets/images/ui/feeder/intro/btn_normal1", false,
                                        [this] { chooseNormal(); });
  normalBtn_->setText(Lan::t(kNormalText), 0x00538D);
  // Input is held back until the answer has come, since both choices need the lists.
  // enableChoice() turns it on again.
  choice_->setMouseEvent(false, InputOff::kHeld);
  // The two switches share one spot. At most one is visible: the one that leads to the list not
  // being shown.
  toLegend_ = view_->addAt<PBmpButton>({5, 5}, sheet_, "1/chuanBtn_", [this] { chooseLegend(); });
  toNormal_ = view_->addAt<PBmpButton>({5, 5}, sheet_, "1/riBtn_", [this] { chooseNormal(); });
  toLegend_->setVisible(false);
  toNormal_->setVisible(false);
  GuideManager::getInstance().registerTargets(*this,
                                              {{normalBtn_, kGuide, kPointNormal, {0, 230}, GuideDirection::Right}});
}

// Builds the second page, hidden until showList(). The carousel picks the quest, and the frame
// beneath it shows that quest's details.
void FeederScene::buildList(double right) {
  list_ = view_->add<RSprite>(true);
  list_->setVisible(false);
  const double height = StageArea::shown().height;
  list_->add<RUserAssetsTF>(UserDataManager::TYPE_PHYSICAL, 0xFFF1D4, 20, 70);
  list_->add<RUserAssetsTF>(UserDataManager::TYPE_GOLD, 0xFFEA00, 250, 70);
  list_->addImage({0, height - 100}, "assets/images/img/scene_mask_bottom.png")->setWidth(right);

  carousel_ = list_->addAt<SZhiXianMovePanel>({std::floor((right - kCarouselWidth) / 2), kCarouselY}, true, false);
  listen(carousel_, SlidingList::EVENT_BOX_CHANGE, [this] { showQuest(); });

  frame_ = list_->addAt<RSprite>({std::floor((right - kFrameSize.width) / 2), kFrameY}, true);
  frame_->addImage({}, "assets/images/ui/feeder/bg_new");
  // Fills `frame_`, which must exist by now.
  buildDetails();

  startBtn_ = list_->addAt<PBmpButton>({kStartX, height - kButtonsFromBottom}, sheet_, "1/but", [this] { start(); });
  oneKeyBtn_ = list_->addAt<PBmpButton>({right - kOneKeyFromRight, height - kButtonsFromBottom}, sheet_, "1/onekey",
                                        [this] { oneKey(); });
}

// Creates the fixed titles and the empty holders of the details. showQuest() and showBoard() fill
// them anew for each quest, so what depends on a quest starts blank or hidden.
void FeederScene::buildDetails() {
  RSprite& frame = *frame_;
  frame.addPicture({30, 12}, sheet_, "1/tzcs");
  tries_ = frame.addAt<CBmpNumEasy>({150, 16}, 0);
  frame.add<RBmpButton>(sheet_->getBitmapData("else/btn_add_up"), sheet_->getBitmapData("else/btn_add_down"), nullptr,
                        200, 4, [this] { buy(); });
  frame.addPicture({290, 12}, sheet_, "1/xh");
  frame.addImage({370, 6}, "assets/images/img/icon_physical_img");
  staminaText_ = frame.addLabel({415, 12}, "0", {.color = 0xFF6204, .size = 24});
  costItem_ = frame.addAt<RSprite>({520, 0}, true);
  costIcon_ = costItem_->add<ItemMatterIDBox>(0);
  costIcon_->setScale(0.5);
  costIcon_->openTips();
  costNeed_ = costItem_->addLabel({60, 12}, "", {.color = kInk, .size = 22});
  costOwned_ = costItem_->addLabel({120, 12}, "", {.color = kInk, .size = 22});
  // Stays hidden until a quest names a cost item that the item table knows.
  costItem_->setVisible(false);

  frame.addPicture({20, 56}, sheet_, "1/kk");
  legendLine_ = frame.addAt<RSprite>({20, 256});
  // The clock follows its title, which a longer text sets smaller for both to keep under the picture.
  legendClock_ = legendLine_->addLabel({kLegendClockX, 0}, "00:00:00", {.color = 0xFF490B, .size = 22, .bold = true});
  const auto legendTitle =
      legendLine_->addLabel({}, Lan::t(kLegendTimeText),
                            {.color = kInk, .size = 22, .width = kLegendLineRoom - legendClock_->width() - kLegendGap});
  // The clock stands at 140 unless the title pushes it on. With a clock 100 wide, the title has
  // room for 164; filling it puts the clock at 170, so that it still ends at 270.
  legendClock_->setX(std::max(kLegendClockX, legendTitle->textWidth() + kLegendGap));
  // Centres the title's line on the clock's, as the two may differ in height.
  legendTitle->setY(std::floor((legendClock_->height() - legendTitle->height()) / 2));
  legendLine_->setVisible(false);

  frame.addPicture({300, 56}, sheet_, "1/title_lv");
  level_ = frame.addLabel({430, 52}, "", {.color = 0xFF490B, .size = 32, .bold = true});
  skills_ = frame.addAt<RSprite>(kSkillsAt, true);
  skills_->addPicture({}, sheet_, "1/title_wugong");
  skills_->addLabel(kSkillTipAt, Lan::t(kSkillTipText), kSkillTipStyle);
  skills_->setVisible(false);
  frame.addPicture({300, 122}, sheet_, "1/title_matter");
  // A second row of drops would start at 190, and the celebrities start at 196; this is why
  // showBoard() cuts the drops to one row when there are celebrities.
  drops_ = frame.addAt<RSprite>({430, 110}, true);
  celebrityTitle_ = frame.addPicture({300, 206}, sheet_, "1/title_celebrity");
  celebrities_ = frame.addAt<RSprite>({430, 196}, true);
}

// ---- The list.

void FeederScene::callBack(const std::string& command, const Value& content) {
  if (command != SERVICE_IN) return;
  // A non-zero `id` means that a board is still being played. The player goes straight to it, and
  // nothing of this answer is stored. No content is passed on, and the map scene requests the
  // board itself when it has none.
  if (!content["id"].isNull() && content["id"].toInt() != 0) return Screens::open(GameManager::FEEDER_MAP);
  MoveBoxDataManager& holder = MoveBoxDataManager::getInstance();
  holder.moveBoxData().update(content);
  holder.heartBeat();
  // From here on `data_` is not null, which the choosing methods take as the sign that the lists
  // have arrived.
  data_ = content;
  if (RTools::systemModeIsOpen(kPrivilegeSystem)) openTequan(data_["tequan"].toInt() != 0, kPrivilege);
  enableChoice();
}

void FeederScene::enableChoice() {
  // The choice is null before build() and after dispose(); a call at such a time does nothing.
  if (!choice_) return;
  choice_->setMouseEvent(true);
  const MoveBoxData& holder = MoveBoxDataManager::getInstance().moveBoxData();
  // Grey is only the look. chooseLegend() makes its own test and tells the player that the legend
  // is closed.
  legendBtn_->setGrey(!holder.isSpecialOpen);
  // A one-key run under way takes the player to its own screen at once, before any choice is made.
  if (const auto& run = holder.oneKeyZhixianInfo) {
    Screens::open(GameManager::ONEKEY_BRANCH, Value::object({{"zid", run->zid}, {"isLegend", run->isLegend}}));
  }
}

void FeederScene::chooseNormal() {
  GuideManager::getInstance().done({kPointNormal});
  showList(false);
  // Before the answer, only the empty page is shown; the guide points and the switch wait for the
  // lists.
  if (data_.isNull()) return;
  const MoveBoxData& holder = MoveBoxDataManager::getInstance().moveBoxData();
  GuideManager::getInstance().registerTargets(*this, {{nullptr, kGuide, kListPoints[0], {}, GuideDirection::Up},
                                                      {nullptr, kGuide, kListPoints[1], {}, GuideDirection::Up},
                                                      {nullptr, kGuide, kListPoints[2], {}, GuideDirection::Up},
                                                      {nullptr, kGuide, kListPoints[3], {}, GuideDirection::Up}});
  // The way to the legend list is offered only while it is open, unlike the way back to the normal
  // list.
  toLegend_->setVisible(holder.isSpecialOpen);
  toNormal_->setVisible(false);
}

void FeederScene::chooseLegend() {
  // Tested before anything is changed, so a refusal leaves the player on the page they came from.
  // Both the large button and the small switch come through here.
  if (!MoveBoxDataManager::getInstance().moveBoxData().isSpecialOpen) {
    RAlert::show(Lan::t(kLegendClosedText));
    return;
  }
  showList(true);
  if (data_.isNull()) return;
  toLegend_->setVisible(false);
  toNormal_->setVisible(true);
}

// The last quest with three stars is selected, else the first.
void FeederScene::showList(bool legend) {
  choice_->setVisible(false);
  list_->setVisible(true);
  // Set before the list, because showQuest() reads it through showLegendTime() to decide on the
  // clock.
  carousel_->isLegend = legend;
  if (data_.isNull()) return;
  const MoveBoxData& holder = MoveBoxDataManager::getInstance().moveBoxData();
  const auto& quests = legend ? holder.legendList : holder.normalList;
  carousel_->setList(quests);
  int position = 0;
  if (quests) {
    for (size_t i = 0; i < quests->size(); ++i) {
      // The loop runs on after a match: stars of 3, 3, 1 select index 1. With no such quest, or no
      // list at all, the position stays 0.
      if ((*quests)[i]->zhixian_star == 3) position = static_cast<int>(i);
    }
  }
  carousel_->setIndex(position);
}

// Redraws all details for the carousel's current quest. Without a current quest, the selection and
// the details stay as they were.
void FeederScene::showQuest() {
  const auto quest = carousel_->curBoxData();
  if (!quest) return;
  selected_ = *quest;
  // Kept apart from the selection for start(), which copies it into its request.
  staminaCost_ = selected_->physical_cost;
  staminaText_->setText(std::to_string(selected_->physical_cost));
  tries_->update(selected_->changelle_num);
  showCostItem(*selected_);
  showLegendTime(*selected_);

  // showBoard() only adds to these holders, so they are emptied first. A quest without a board
  // entry leaves them blank.
  level_->setText("");
  drops_->disposeChildren();
  celebrities_->disposeChildren();
  celebrityTitle_->setVisible(false);
  skills_->setVisible(false);
  startBtn_->setEnabled(selected_->isOpen());
  oneKeyBtn_->setEnabled(selected_->isOpen());
  if (selected_->board) showBoard(*selected_->board);
}

// An owned count that the holder does not list is none.
void FeederScene::showCostItem(const BranchQuest& quest) {
  // An id without an item in the table hides the icon and both counts together.
  if (!TbResourceManager::getTb<MatterTb>(quest.need_matter_id)) return costItem_->setVisible(false);
  costItem_->setVisible(true);
  costIcon_->updateID(quest.need_matter_id);
  costNeed_->setText(concat("x", quest.need_matter_num));
  const auto owned = MoveBoxDataManager::getInstance().moveBoxData().owned(quest.need_matter_id);
  costOwned_->setHtml(Lan::t(kOwnedText, owned.value_or(0)));
}

void FeederScene::showLegendTime(const BranchQuest& quest) {
  // The former quest's countdown is let go first, since it would go on writing to the same clock.
  legendCountdown_ = nullptr;
  if (!carousel_->isLegend) return legendLine_->setVisible(false);
  legendLine_->setVisible(true);
  const int64_t now = MoveBoxDataManager::getInstance().moveBoxData().nowTime;
  int64_t seconds = quest.special_start_int - now;
  // Counts to the start, and once that has come, to the end. With a start at 1300 and an end at
  // 2000, the clock shows 300 at time 1000 and 600 at time 1400; after the end it is held at 0.
  if (seconds <= 0) seconds = quest.special_end_int - now;
  legendCountdown_ = PCountdown::run(*this, static_cast<int>(std::max<int64_t>(seconds, 0)), legendClock_);
}

// Adds one board's details to holders that showQuest() has just emptied. The skills, the picture
// and the effect are replaced here instead.
void FeederScene::showBoard(const BoardEntry& board) {
  level_->setText(board.recommend_lv);
  if (!board.recommend_skill.empty()) {
    skills_->setVisible(true);
    // This removes the title and the tip along with the old icons, so both are added again.
    skills_->disposeChildren();
    skills_->addPicture({}, sheet_, "1/title_wugong");
    skills_->addLabel(kSkillTipAt, Lan::t(kSkillTipText), kSkillTipStyle);
    for (size_t i = 0; i < board.recommend_skill.size(); ++i) {
      const std::string icon = RTools::getWGSkillWay(board.recommend_skill[i]).icon;
      // The place follows the index, at 130, 170, 210 and so on, so a skill without an icon leaves
      // its place empty.
      if (!icon.empty()) skills_->addImage({130 + kSkillPitch * i, -4}, icon);
    }
  }
  // Each name runs on to the next portrait; the last one's, to the board's inner edge, where nothing follows it.
  const double lastNameEnd = kFrameSize.width - kFrameMargin - celebrities_->x();
  for (size_t i = 0; i < board.npc.size(); ++i) {
    const double x = kCelebrityPitch * i;
    const double nameEnd = i + 1 < board.npc.size() ? kCelebrityPitch : lastNameEnd - x;
    celebrities_->addAt<ShowNPC>({x, 0}, board.npc[i].first, board.npc[i].second, sheet_, nameEnd);
  }
  celebrityTitle_->setVisible(!board.npc.empty());
  // Six drops fill one row and two places of the next, the fifth at (0, 80). With a celebrity on
  // the board, only the first four are shown.
  const size_t most = board.npc.empty() ? kMostDrops : kDropsPerRow;
  for (size_t i = 0; i < std::min(most, board.matter.size()); ++i) {
    const auto box = drops_->addAt<ItemMatterIDBox>({kDropPitch * (i % kDropsPerRow), kDropPitch * (i / kDropsPerRow)},
                                                    board.matter[i], 0, 0, 3);
    box->setScale(0.8);
    box->openTips();
  }
  // The old effect and picture are children of the frame and would stay under the new ones. The
  // new picture is added before its effect, so that the effect plays over it.
  if (effect_) effect_->discard();
  if (picture_) picture_->discard();
  picture_ = frame_->add<PSwfBitmap>(concat("assets/images/ui/feeder/map/", board.id), 30, 66);
  effect_ =
      frame_->addAt<PMovieClip>({30, 66}, concat("assets/images/swf/texiao/eff_", board.id), 0, 0, 0, nullptr, true);
}

// ---- Actions.

void FeederScene::start() {
  // Without a board entry there is no id to send.
  if (!selected_ || !selected_->board) return;
  // A one-key run excludes a start by hand; the player is told so, and nothing is sent or marked
  // as done in the guide.
  if (MoveBoxDataManager::getInstance().moveBoxData().oneKeyZhixianInfo) {
    RAlert::show(Lan::t(kRunningText));
    return;
  }
  GuideManager::getInstance().done({kPointStart});
  // The stamina of the quest that was started is taken, whatever is selected when the answer comes; the cost item and
  // the stamina that the start spends are said as they go, as the other spendings are.
  std::string spent = selected_->spentText();
  // The answer's handler uses copies of the cost and the text, not the scene's members. Only the
  // opening of the map is wrapped in guard; the stamina is booked and the spending told outside
  // it.
  RCircleLoading::send(
      SERVICE_START, {playerId(), selected_->board->id},
      {.success =
           [cost = staminaCost_, spent = std::move(spent), open = guard([](const Value& content) {
                                                             Screens::open(GameManager::FEEDER_MAP, content);
                                                           })](const Value& content) {
             // The stamina is taken off before the map opens, so that the next screen starts from
             // the reduced amount.
             UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_PHYSICAL, -cost);
             open(content);
             if (!spent.empty()) RAlert::floatMsg(spent);
             // A quest that costs no stamina says nothing about it.
             if (cost > 0)
               RAlert::floatMsg(
                   RAlert::spentText(cost, UserDataManager::getSingleName(UserDataManager::TYPE_PHYSICAL)));
           },
       .error = guard([this](const std::string&, int code) { startRefused(code); })});
}

void FeederScene::startRefused(int code) {
  // No other code gets a dialog from this screen.
  if (code != kEventsRefusal) return;
  RAlert::show(Lan::t(kEventsText), {.onOk =
                                         [] {
                                           // The main screen is opened first, and the events after
                                           // it.
                                           Screens::open(GameManager::MAIN);
                                           FramePorts::openEvents(nullptr);
                                         },
                                     .cancel = true});
}

// The question may wait behind another dialog while the player goes on to another quest: its yes buys the quest
// whose price it asked.
void FeederScene::buy() {
  if (!selected_) return;
  // The quest's id is copied into the callback when the question is asked.
  RAlert::showGold(Lan::t(kBuyText), selected_->gold_cost, guard([this, zid = selected_->zid] { buyTries(zid); }),
                   kBuyKey);
}

// Buys for the selected quest at once, without the price question of buy().
void FeederScene::fun_buy_ok() {
  if (selected_) buyTries(selected_->zid);
}

// The tries and the price go to the quest that was bought for, as the holder has it when the answer comes, whichever
// quest is selected then.
void FeederScene::buyTries(int zid) {
  // A scene that is no longer on display sends no purchase.
  if (!parent()) return;
  // Reads the selection when the answer comes: if the player has moved on, the other quest's own
  // count is drawn, not the bought one.
  const auto redraw = guard([this] {
    if (selected_) tries_->update(selected_->changelle_num);
  });
  RCircleLoading::send(SERVICE_BUY, {playerId(), zid}, {.success = [zid, redraw](const Value& content) {
                         // The server's balance replaces the shown one; no price is subtracted
                         // here.
                         Wallet::setBalance(UserDataManager::TYPE_GOLD, content["gold_balance"]);
                         const MoveBoxData& holder = MoveBoxDataManager::getInstance().moveBoxData();
                         // Both lists are searched, as the id does not tell which one holds the
                         // quest. A list that was not given is skipped, and the search does not
                         // stop at the first match.
                         for (const auto* list : {&holder.normalList, &holder.legendList}) {
                           if (!*list) continue;
                           for (const Ref<BranchQuest>& quest : **list) {
                             if (quest->zid != zid) continue;
                             quest->changelle_num = content["changelle_num"].toInt();
                             quest->gold_cost = content["by_price"].toInt();
                           }
                         }
                         // Follows the loop, so that the count it draws is the new one.
                         redraw();
                         RAlert::floatMsg(Lan::t(kBoughtText));
                       }});
}

// The tests run in a fixed order: a run already under way comes first, then the privilege, then
// the star. A player with a run is thus led back to it even when the selected quest could not be
// run.
void FeederScene::oneKey() {
  if (!selected_) return;
  const MoveBoxData& holder = MoveBoxDataManager::getInstance().moveBoxData();
  if (const auto& run = holder.oneKeyZhixianInfo) {
    // The record is made before the question, because `run` refers to the holder's data, which may
    // change while the dialog waits.
    const Value record = Value::object({{"zid", run->zid}, {"isLegend", run->isLegend}});
    RAlert::confirm(Lan::t(kOfferRunText), [record] { Screens::open(GameManager::ONEKEY_BRANCH, record); });
    return;
  }
  if (data_["tequan"].toInt() == 1) {
    // At least one star is needed on the selected quest; the privilege alone does not open the
    // one-key run.
    if (selected_->zhixian_star < 1) {
      RAlert::show(Lan::t(kNoStarText));
      return;
    }
    Screens::open(GameManager::ONEKEY_BRANCH,
                  Value::object({{"zid", selected_->zid}, {"isLegend", carousel_->isLegend}}));
    return;
  }
  RAlert::confirm(Lan::t(kNoPrivilegeText),
                  [] { Screens::open(GameManager::DADIAN, Value::object({{"openTequanID", kPrivilege}})); });
}

void FeederScene::closeTapped() {
  // Close goes back one page at a time: from a list to the choice, and only from the choice off
  // the screen. The switches belong to the lists and are hidden with them.
  if (list_->visible()) {
    list_->setVisible(false);
    choice_->setVisible(true);
    toLegend_->setVisible(false);
    toNormal_->setVisible(false);
    return;
  }
  leave();
}

void FeederScene::leave() {
  // A player who was sent here from another feature returns there; without a jump, or a jump
  // without an origin, the way leads to the main screen.
  if (const auto back = jump_ ? jump_->from : nullptr) return SystemJumpManager::jump(back);
  Screens::open(GameManager::MAIN);
}

// Brings the privilege's icon and the stored record in step. The second argument is not used: the
// icon shows kPrivilege whatever is passed.
void FeederScene::openTequan(bool open, int) {
  if (!parent() || !view_) return;
  // oneKey() reads this field, so a privilege gained while the screen is open counts at once.
  // Before the lists have come there is no record to change.
  if (!data_.isNull()) data_.set("tequan", open ? 1 : 0);
  // The icon is created on the first call; later calls only update it.
  if (!privilege_) {
    privilege_ = view_->addAt<TequanIcon>(StageArea::fromTopRight(kPrivilegeFromRight), kPrivilege, !open);
    privilege_->setScale(kPrivilegeScale);
  }
  privilege_->update(kPrivilege, !open);
}

void FeederScene::dispose() {
  GuideManager::getInstance().clear({103202, 103203, 103211, 103221, 103222, 103231});
  GuideMaskTxtData::getInstance().clearKey(kMaskKey);
  // The countdown goes before the base class disposes of the scene, as it writes to a label of
  // that scene.
  legendCountdown_ = nullptr;
  MoveBoxDataManager::getInstance().dispose();
  BasicScene::dispose();
  SoundManager::getInstance().setDefaultBackSound();
  // The handles are cleared after the base class has finished. enableChoice() and openTequan()
  // test `choice_` and `view_` for null, so calls that come later do nothing.
  sheet_ = nullptr;
  jump_ = nullptr;
  data_ = nullptr;
  selected_ = nullptr;
  view_ = choice_ = list_ = frame_ = costItem_ = legendLine_ = drops_ = celebrities_ = skills_ = nullptr;
  legendBtn_ = normalBtn_ = nullptr;
  toLegend_ = toNormal_ = startBtn_ = oneKeyBtn_ = nullptr;
  carousel_ = nullptr;
  tries_ = nullptr;
  staminaText_ = costNeed_ = costOwned_ = legendClock_ = level_ = nullptr;
  costIcon_ = nullptr;
  picture_ = nullptr;
  effect_ = nullptr;
  celebrityTitle_ = nullptr;
  privilege_ = nullptr;
}
