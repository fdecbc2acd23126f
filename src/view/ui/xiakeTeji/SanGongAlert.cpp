/*
 * Lets the player pick an entry and a payment mode, then carries out the dispersal. The
 * constructor builds the list and the mode rows before it fills them, since the later steps reach
 * into both. A change of box refreshes the figures of both rows, while a change of mode moves only
 * the mark and the highlight. From the button, confirm asks, disperse sends, and the answer
 * settles the balances before the dialog is redrawn.
 */
#include "view/ui/xiakeTeji/SanGongAlert.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/Wallet.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/loaders/CImageCache.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/ui/xiake/HeroParts.h"

namespace {

using Player = UserDataManager;
using enum DispersalEntry::Mode;

constexpr uint32_t kTextSpend = 1051;
constexpr uint32_t kTextTraitPoints = 1247;
constexpr uint32_t kTextGain = 20001;
constexpr uint32_t kTextChooseHero = 2000027;
constexpr uint32_t kTextHeroQuestion = 2000028;
constexpr uint32_t kTextDispersed = 2000029;
constexpr uint32_t kTextOrdinaryCount = 2000035;
constexpr uint32_t kTextCardQuestion = 2000037;
constexpr const char* kRed = ColorManager::HTML_COLOR_RED_LIGHT;
// Sent as the last argument of the dispersal request to tell a hero from a card, so both values
// belong to that call.
constexpr int kKindHero = 1;
constexpr int kKindCard = 2;

constexpr Size kDialog{920, 630};
constexpr std::pair<const char*, Point> kBalances[] = {
    {Player::TYPE_GOLD, {60, 46}}, {Player::TYPE_WUHUN, {340, 46}}, {Player::TYPE_TEJIDIAN, {610, 46}}};
constexpr Point kHintAt{36, 102};
constexpr Rect kList{32, 136, 856, 340};
constexpr Point kButtonAt{730, 516};
constexpr auto kHighlightTime = 0.25s;

// All that sets one payment mode apart. The row's icon and the confirming question both take the
// currency from here, so they can't name different ones.
struct ModeRow {
  DispersalEntry::Mode mode;
  const char* tab;
  uint32_t name;
  const char* currency;
  Point at;
};
constexpr ModeRow kOrdinaryRow{Ordinary, "type1", 2000030, Player::TYPE_WUHUN, {40, 490}};
constexpr ModeRow kAdvancedRow{Advanced, "type2", 2000031, Player::TYPE_GOLD, {40, 548}};

// Within a mode's row.
constexpr Size kRow{670, 50};
constexpr double kRowTextY = 11;
constexpr double kRowIconY = 7;
constexpr double kModeNameX = 60;
// The price icon stands here and its number kIconWidth further right, at 282 + 40 = 322; the gain
// follows the same pattern from kGainX.
constexpr double kPriceX = 282;
constexpr double kGainCaptionX = 412;
constexpr double kGainX = 550;
constexpr double kIconWidth = 40;
constexpr LabelStyle kRowStyle{.color = HeroParts::kInk};
constexpr double kCaptionGap = 6;

// Limits a caption to the room before the icon that follows it. The mode's name gets 282 - 60 - 6
// = 216, the gain caption 550 - 412 - 6 = 132.
LabelStyle captionBefore(double x, double iconX) {
  LabelStyle style = kRowStyle;
  style.width = iconX - x - kCaptionGap;
  return style;
}

// Lists what the player gets, for the question. Drops that resolve to no item are skipped, and the
// trait points come last whatever the drops, so the list is never empty.
std::string listGains(const DispersalEntry& entry, DispersalEntry::Mode mode) {
  std::vector<std::string> gains;
  for (const DropRecord& drop : entry.drop) {
    if (const auto item = RGetDropItem::getDropItem(drop)) gains.push_back(concat(item->name, " x", item->num));
  }
  gains.push_back(concat(Lan::t(kTextTraitPoints), " ", entry.price(mode).get_skill_point));
  return RTools::textAddColor(join(gains, ", "), kRed);
}

// What the mode takes, by name, as its row shows it by icon: the question is all that shows once it opens.
std::string priceText(const DispersalEntry& entry, DispersalEntry::Mode mode) {
  const ModeRow& row = mode == Advanced ? kAdvancedRow : kOrdinaryRow;
  return RTools::textAddColor(concat(entry.price(mode).res_num, " ", Player::getSingleName(row.currency)), kRed);
}

// The pop-up credits the drops; the answer's balances then stand over those credits.
void settle(const Value& content) {
  RAlert::floatMsg(Lan::t(kTextDispersed));
  CAwardShow::show(content["drop"]);
  Wallet::setBalance(Player::TYPE_WUHUN, content["wuhun_bal"]);
  Wallet::setBalance(Player::TYPE_GOLD, content["gold_bal"]);
  Wallet::setBalance(Player::TYPE_TEJIDIAN, content["skill_point_bal"]);
}

}  // namespace

SanGongAlert::SanGongAlert(Ref<CBigImages> sheet, const Value& content) : TraitDialog(std::move(sheet)) {
  for (const auto& [type, at] : kBalances) addAt<RUserAssetsTF>(at, type, HeroParts::kInk);
  addPicture(kHintAt, sheet_, "hint_sangong");
  addList();
  addAt<PBmpButton>(kButtonAt, sheet_, "btn_sangong", [this] { confirm(); });
  addModeRows();

  // From here on the dialog is filled: the count needs the advanced tab and the count label, and
  // the empty state reads the list's data, so the order matters.
  list_->setData(DispersalEntry::listOf(content));
  applyOrdinaryCount(content["ord_times"].toInt());
  showEmptyState();
  open("xiakeSanGongAlert", kDialog, "title_sangong");
}

SanGongAlert::~SanGongAlert() = default;

void SanGongAlert::addList() {
  const auto stretch = [this](const char* region) {
    return RTools::getGrid9BitmapData(sheet_->getBitmapData(region), ItemSanGong::kSize.width,
                                      ItemSanGong::kSize.height, Padding(20));
  };
  const RowBackgrounds backgrounds{stretch("img_guid9_5"), stretch("img_guid9_52")};
  // Moved left by the start of the list's window, so that the boxes begin at kList.x. Four boxes
  // and three gaps fill the width exactly: 4 * 208 + 3 * 8 = 856.
  list_ = addAt<PMoveBoxPanel<ItemSanGong>>({kList.x - SlidingList::kWindowStart, kList.y},
                                            SlidingLayout{.box = ItemSanGong::kSize, .showNum = 4, .gap = 8},
                                            [=, this] { return make<ItemSanGong>(sheet_, backgrounds); });
  // Nothing is offered up until the player picks it, so the code that reads the current box has to
  // allow for none.
  list_->autoSelectFirst = false;
  list_->openSlideWhenLess = true;
  list_->btnPrev()->removeFromParent();
  list_->btnNext()->removeFromParent();
  listen(list_, SlidingList::EVENT_BOX_CHANGE, [this] { showFigures(); });
}

void SanGongAlert::addModeRows() {
  // Added before the rows so that it lies beneath them, and placed on the ordinary row to agree
  // with the initial mode_.
  highlight_ = addPicture(kOrdinaryRow.at, sheet_, "mode_highlight");
  modeRows_ =
      add<RTabListPanel>([this](const std::string& tab) { chooseMode(tab == kAdvancedRow.tab ? Advanced : Ordinary); });
  for (const ModeRow& each : {kOrdinaryRow, kAdvancedRow}) {
    RSprite& row = *modeRows_->addTab("assets/images/button/check_big1.png", "assets/images/button/check_big2.png",
                                      each.tab, each.at.x, each.at.y);
    // Puts an icon with a number to its right. The icon is kept for hiding, the number's field is
    // returned for showFigures to fill.
    const auto addFigure = [&row, this](double x, const char* currency) {
      figureIcons_.push_back(row.addAt<CImageCache>({x, kRowIconY}, Player::getSingleIcon(currency)));
      return row.addLabel({x + kIconWidth, kRowTextY}, "0", kRowStyle);
    };
    // An unseen fill as large as the row, so that the gaps between captions and icons can be
    // tapped too.
    row.graphics().fillRect({0, 0, kRow.width, kRow.height}, 0, 0);
    // Longer captions are set smaller to end short of the icons that follow them.
    row.addLabel({kModeNameX, kRowTextY}, concat(Lan::t(each.name), "    ", Lan::t(kTextSpend)),
                 captionBefore(kModeNameX, kPriceX));
    row.addLabel({kGainCaptionX, kRowTextY}, Lan::t(kTextGain), captionBefore(kGainCaptionX, kGainX));
    figures_.push_back({each.mode, addFigure(kPriceX, each.currency), addFigure(kGainX, Player::TYPE_TEJIDIAN)});
  }
  modeRows_->selectTabType(kOrdinaryRow.tab);
  // Shares the place of the advanced row's name, which works because applyOrdinaryCount shows only
  // one of the two at a time.
  countText_ = addLabel(kAdvancedRow.at + Point(kModeNameX, kRowTextY), "", kRowStyle);
}

void SanGongAlert::chooseMode(Mode mode) {
  if (mode_ == mode) return;
  // Set before the tab is selected, so if that selection is reported back here, the check above
  // ends it.
  mode_ = mode;
  const ModeRow& row = mode == Advanced ? kAdvancedRow : kOrdinaryRow;
  modeRows_->selectTabType(row.tab);
  // Both rows start at the same x, so only y moves, between 490 and 548.
  tween(highlight_, kHighlightTime, {.y = row.at.y});
}

void SanGongAlert::applyOrdinaryCount(int count) {
  // A count of 0 shows the advanced row and hides the text; from 1 on it is the other way round.
  const bool locked = count > 0;
  if (locked) chooseMode(Ordinary);  // Or gold would be spent in a mode that no longer shows.
  modeRows_->getTab(kAdvancedRow.tab)->setVisible(!locked);
  // Held on the ordinary mode, which shows chosen: the only one left, and a tap on it would change nothing.
  modeRows_->setMouseEvent(!locked, InputOff::kChosen);
  countText_->setHtml(Lan::t(kTextOrdinaryCount, kRed, count));
  countText_->setVisible(locked);
}

void SanGongAlert::showFigures() {
  // Both rows are filled whatever the mode, so the player can compare them before choosing one.
  const auto entry = list_->curBoxData();
  // With no box chosen the rows name no figures, and show no icons that would stand for one.
  for (const auto& [mode, price, gain] : figures_) {
    price->setText(entry ? concat((*entry)->price(mode).res_num) : "");
    gain->setText(entry ? concat((*entry)->price(mode).get_skill_point) : "");
  }
  for (const auto& icon : figureIcons_) icon->setVisible(entry.has_value());
}

void SanGongAlert::showEmptyState() {
  if (list_->data().empty()) addNoHeroHint(kList.center());
}

void SanGongAlert::confirm() {
  const auto entry = list_->curBoxData();
  if (!entry) return RAlert::floatMsg(Lan::t(kTextChooseHero));
  // The question describes the entry and mode as they stand now, while disperse reads them again
  // once the player agrees.
  RAlert::show(Lan::t((*entry)->isCard() ? kTextCardQuestion : kTextHeroQuestion, listGains(**entry, mode_),
                      priceText(**entry, mode_)),
               {.onOk = guard([this] { disperse(); }), .cancel = true, .key = "xiake_teji_sangong_tips"});
}

void SanGongAlert::disperse() {
  // Folds "no box chosen" and an empty reference into the one check that follows.
  const Ref<DispersalEntry> entry = list_->curBoxData().value_or(nullptr);
  if (!entry) return;
  // Keeps the entry that was sent, so the answer removes that one even if another box has been
  // chosen in the meantime.
  const auto redraw = guard([this, entry](int ordinaryCount) {
    applyOrdinaryCount(ordinaryCount);
    // Has to come before the two refreshes, which read the current box and the remaining data.
    list_->deleteValue(entry);
    showFigures();
    showEmptyState();
  });
  // The balances belong to the player, not to this dialog, so settle stays outside the guarded
  // part and uses no member.
  const auto onAnswer = [redraw](const Value& content) {
    settle(content);
    redraw(content["ord_times"].toInt());
  };
  RCircleLoading::send("RecruitService.sangong",
                       {playerId(), entry->id, mode_, entry->isCard() ? kKindCard : kKindHero}, {.success = onAnswer});
}
