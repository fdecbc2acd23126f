/*
 * Runs the pawn shop from opening to close. onShow picks the first kind and loads the picture
 * sheet, build lays out the widgets and asks for the page, and showPage stores the answer and
 * selects a tab. select points kind_ and offered_ at records inside the page; exchange and receive
 * send requests and write the answers into those records, after which showFigures and showAction
 * redraw. The panel is a singleton, so dispose must reset what the next opening would otherwise
 * inherit.
 */
#include "view/ui/diandang/DianDangUI.h"

#include <algorithm>

#include "core/FeatureKeys.h"
#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "platform/data/Numbers.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/RBmpNum.h"
#include "ui/icon/TequanIcon.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "ui/ticker/FloatEffect.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/diandang/CheckDian.h"
#include "view/ui/diandang/DropList.h"
#include "view/ui/diandang/InfoDianDang.h"

namespace {

constexpr char kPageService[] = "ExchangeService.getExchangeInfo";
constexpr char kExchangeService[] = "ExchangeService.exchange";
constexpr char kReceiveService[] = "ExchangeService.receiveDrop";

constexpr int kPrivilegeTextId = 20000;
constexpr int kExchangedText = 20001;
constexpr int kReceivedText = 20005;
constexpr int kSpentText = 20006;
constexpr char kFreeColor[] = "#B90000";
constexpr uint32_t kGreen = 0x5DB10A;
constexpr uint32_t kBalanceColor = 0x530E06;
constexpr int kPrivilegeFeature = 1800;
constexpr int kGoLevel = 70;

constexpr int kGuide = 1016;
constexpr int kExchangePoint = 101603;
constexpr int kTalkPoint = 101604;
constexpr int kClosePoint = 101605;
constexpr int kRevealPoints[] = {101611, 101602, 101612};

// Tabs from left to right, each with its kind, its pictures and its icon.
struct Tab {
  int kind;
  const char* picture;
  const char* icon;
  // Text id of the award's name in the message after an exchange.
  int awardWord;
  // Player balance that the award is added to.
  const char* balance;
};
// The index ties a row to kTabXs and tabs_, so the order here is the order on screen. It differs
// from the enum: the kinds run 3, 1, 2.
constexpr std::array<Tab, 3> kTabs{{
    {DianDangUI::TYPE_WUHUN, "btn_wuhun", "assets/images/icon/equipments/a11", 20003, UserDataManager::TYPE_WUHUN},
    {DianDangUI::TYPE_SILVER, "btn_silver", "assets/images/icon/equipments/a1", 20002, UserDataManager::TYPE_SILVER},
    {DianDangUI::TYPE_SOCIAL, "btn_social", "assets/images/icon/equipments/a3", 20004, UserDataManager::TYPE_SOCIAL},
}};

// Returns null for a kind outside the table. select uses the result unchecked, which holds because
// showPage and the tabs pass only the table's kinds.
const Tab* tabOf(int kind) {
  for (const Tab& tab : kTabs) {
    if (tab.kind == kind) return &tab;
  }
  return nullptr;
}

constexpr double kTabY = 142;
constexpr double kTabXs[] = {440, 620, 800};
constexpr double kArrowY = 86;
constexpr Point kGoldIcon{352, 236};
constexpr Point kArrowRight{458, 262};
constexpr Point kAwardIcon{548, 236};
constexpr double kIconHalf = 40;
constexpr double kFiguresY = 330;
constexpr Point kWaiting{520, 208};
constexpr Point kAction{484, 410};
constexpr Point kGo{390, 500};
constexpr Point kList{712, 222};
constexpr Size kListView{220, 245};
constexpr Point kListBack{700, 206};
constexpr Point kPrivilegeIcon{740, 22};
constexpr double kPrivilegeScale = 0.7;
constexpr double kBalancesY = 576;
constexpr double kBalanceXs[] = {250, 480, 630, 780};
constexpr double kBalanceGap = 6;
constexpr auto kGainFade = 1500ms;
constexpr auto kWaitingFade = 500ms;
constexpr auto kSlide = 300ms;
constexpr Point kFlightTo{820, 340};
constexpr Size kHelp{680, 385};
constexpr double kHelpTop = 30;

int clickinit = DianDangUI::TYPE_SILVER;  // The kind shown first; it carries over to later openings.

// Books an exchange, and says what it gave and what it took. It runs even when the panel has closed meanwhile: the gold
// is spent.
void settle(const InfoUseDian& use) {
  UserDataManager& player = UserDataManager::getInstance();
  // An unknown award type books no award, yet the gold below is still taken off.
  if (const Tab* tab = tabOf(use.awardType)) {
    player.updateSingleAdd(tab->balance, use.awardValue);
    RAlert::floatMsg(concat(Lan::t(kExchangedText), Lan::t(tab->awardWord), use.awardValue));
  }
  player.updateSingle(UserDataManager::TYPE_GOLD, player.gold - use.curConsumeGold);
  // An exchange that took no gold, such as a free one, shows no spending message.
  if (use.curConsumeGold > 0) RAlert::floatMsg(Lan::t(kSpentText, std::llround(use.curConsumeGold)));
}

}  // namespace

// A jump is tried before a number. The word "dangpu_yueli" gives TYPE_SOCIAL, the number 3 gives
// 3, and null or 0 keeps the current kind. A number is not checked against the kinds here;
// showPage does that.
int DianDangUI::choosePage(const Value& data, int current) {
  if (const auto jump = InfoSystemJump::fromData(data)) {
    static const std::pair<const char*, int> kWords[] = {
        {"dangpu_baiyin", TYPE_SILVER}, {"dangpu_yueli", TYPE_SOCIAL}, {"dangpu_wuhun", TYPE_WUHUN}};
    for (const auto& [word, page] : kWords) {
      if (jump->key == word) return page;
    }
    // A jump with a word not listed still opens the shop, on the kind shown before.
    return current;
  }
  if (data.isNull() || data.toInt() == 0) return current;
  return data.toInt();
}

void DianDangUI::onShow(const Value& data) {
  initUI();
  setOpenHelp(true, [this] { openHelp(); });
  // Kept for onBtnClose, which may lead back to where the jump began.
  jump_ = InfoSystemJump::fromData(data);
  clickinit = choosePage(data, clickinit);
  // No widget exists until the sheet has loaded, since build runs from this callback.
  bigImages = CBigImages::open(*this, "assets/images/ui/diandangUI/diandangUI", [this] { build(); });
}

// The help picture, under the shop's own help title.
void DianDangUI::openHelp() {
  // The help button works from onShow on, so it can be tapped before the sheet is there.
  if (!bigImages || !bigImages->isOK()) return;
  const auto content = make<RSprite>(true);
  content->add<PSwfBitmap>("assets/images/ui/diandangUI/help.png", 0, 0, [](PSwfBitmap& picture) {
    // The width is known only once the picture has loaded, so it is centred here.
    picture.setPosition((kHelp.width - picture.width()) / 2, kHelpTop);
  });
  const auto dialog = PAlertPanel::showSimplePanel("game_help_alert", content, toInt(kHelp.width), toInt(kHelp.height));
  dialog->setTitle(bigImages->getBitmap("else/img_help_title"));
  dialog->show();
}

void DianDangUI::build() {
  addPicture({20, 96}, bigImages, "bg_girl");
  addPicture({326, 96}, bigImages, "bg_tab");
  addPicture(kListBack, bigImages, "bg_jiangli");
  addPicture({}, bigImages, "title")->centerOn({size.width / 2, 44});
  arrow_ = addPicture({}, bigImages, "else/img_upArrow");
  arrow_->setScaleY(-1);
  // Flipped, the arrow reaches upward from its position. Adding its height therefore puts its
  // upper edge at kArrowY.
  arrow_->setPosition(kTabXs[1] - arrow_->width() / 2, kArrowY + arrow_->height());
  addFigures();
  if (UserDataManager::getInstance().level >= kGoLevel)
    addAt<PBmpButton>(kGo, bigImages, "goBtn_", [] { Screens::open(FeatureKeys::MONEY_SHOP); });
  const char* balances[] = {UserDataManager::TYPE_GOLD, UserDataManager::TYPE_SILVER, UserDataManager::TYPE_WUHUN,
                            UserDataManager::TYPE_SOCIAL};
  // Each balance keeps to its room before the next one's icon.
  for (size_t i = 0; i < std::size(balances); ++i) {
    const auto balance = add<RUserAssetsTF>(balances[i], kBalanceColor, kBalanceXs[i], kBalancesY);
    // Gold at 250 gets 480 - 250 - 6 = 224 and silver 630 - 480 - 6 = 144. The last balance has no
    // neighbour and no limit.
    if (i + 1 < std::size(balances)) balance->setRoom(kBalanceXs[i + 1] - kBalanceXs[i] - kBalanceGap);
  }

  list_ = make<diandang::DropList>();
  scroller_ = add<RVScrollBar>(kList.x, kList.y, kListView.width, kListView.height, list_);
  // Added after the scroller, so rows pass beneath this picture.
  addPicture({kListBack.x, kListBack.y}, bigImages, "bg_droplist_up");
  addTabs();
  raiseButtons();

  GuideManager& guide = GuideManager::getInstance();
  guide.registerTargets(
      *this, {{exchange_, kGuide, kExchangePoint, {0, 40}, GuideDirection::Right}, {nullptr, kGuide, kTalkPoint}});
  // Asked for only now, because the answer leads to select, which uses the arrow, the figures, the
  // list and the tabs.
  PHPServer::getInstance().sendData(kPageService, {playerId()},
                                    {.success = guard([this](const Value& content) { showPage(content); })});
  guide.registerTargets(*this, {{btn_close, kGuide, kClosePoint, {-5, 35}, GuideDirection::Right}});
}

void DianDangUI::addFigures() {
  const auto strip = bigImages->getBitmapData("else/img_num_1");
  addImage(kGoldIcon, "assets/images/icon/equipments/a99");
  goldFigure_ = add<RBmpNum>(strip, "0123456789%+-", 0, 22);
  privilegeText_ = addLabel({}, "", {.color = kGreen, .size = 22});
  privilegeText_->setVisible(false);
  addPicture(kArrowRight, bigImages, "else/img_arrow_right");
  awardIcon_ = addAt<PSwfBitmap>(kAwardIcon);
  awardFigure_ = add<RBmpNum>(strip, "0123456789%+-", 0, 22);
  gain_ = addLabel({}, "", {.color = kGreen, .size = 24, .bold = true});
  gain_->setVisible(false);
  waiting_ = addPicture(kWaiting, bigImages, "img_award_box");
  waiting_->setVisible(false);
  // Both buttons share one point; showAction shows one and hides the other.
  exchange_ = addAt<PBmpButton>(kAction, bigImages, "btn_dian_", [this] { exchange(); });
  receive_ = addAt<PBmpButton>(kAction, bigImages, "btn_get_", [this] { receive(); });
}

void DianDangUI::addTabs() {
  for (size_t i = 0; i < kTabs.size(); ++i) {
    const std::string name = kTabs[i].picture;
    tabs_[i] =
        addAt<CheckDian>({kTabXs[i], kTabY}, bigImages->getBitmap(name + "_up"), bigImages->getBitmap(name + "_down"));
    // A tap before the page has come does nothing, as select returns without page_.
    listen(tabs_[i], Mouse::kClick, [this, kind = kTabs[i].kind] { select(kind); });
  }
}

void DianDangUI::showPage(const Value& content) {
  page_ = make<InfoDianDang>(content);
  // A number from outside can be anything: 7, for example, opens silver. select must get a kind
  // that the table has.
  select(clickinit == TYPE_WUHUN || clickinit == TYPE_SOCIAL ? clickinit : TYPE_SILVER);
  if (!RTools::systemModeIsOpen(kPrivilegeFeature)) return;
  privilege_ = addAt<TequanIcon>(kPrivilegeIcon, kPrivilege, !page_->tequan);
  privilege_->setScale(kPrivilegeScale);
}

void DianDangUI::select(int kind) {
  // selectedKind_ is 0 until the first selection, which matches no tab, so the first call passes
  // and has no old tab to shrink.
  if (kind == selectedKind_ || !page_) return;
  for (size_t i = 0; i < kTabs.size(); ++i) {
    if (kTabs[i].kind == selectedKind_) tabs_[i]->quitSelect();
    if (kTabs[i].kind != kind) continue;
    tabs_[i]->setSelect();
    // kTabXs holds the tabs' centres, so half the arrow's width comes off.
    arrowSlide_ = tween(arrow_, kSlide, {.x = kTabXs[i] - arrow_->width() / 2});
  }
  selectedKind_ = kind;
  // The page may lack this kind. kind_ is then null, the figures read 0 and the list is emptied.
  kind_ = page_->kind(kind);
  offered_ = kind_ ? kind_->updateIsAward() : nullptr;

  awardIcon_->update(tabOf(kind)->icon);
  awardIcon_->setScale(2);
  awardIcon_->setAlpha(0);
  // An icon 80 wide is 160 at double scale. Starting at 548 - 40 = 508 its centre is 588, the same
  // as at rest (548 + 40), so it shrinks about its middle.
  awardIcon_->setPosition(kAwardIcon.x - kIconHalf, kAwardIcon.y - kIconHalf);
  iconGrow_ = tween(awardIcon_, kSlide, {.x = kAwardIcon.x, .y = kAwardIcon.y, .scale = 1, .alpha = 1});

  // No gain on a change of tab: the difference would compare two kinds. The call still stores the
  // new kind's award as the base for the next gain.
  showFigures(false);
  showAction();
  list_->update(kind_ ? kind_->dropList : std::vector<Ref<InfoDrop>>{});
  scroller_->update();
}

void DianDangUI::showFigures(bool withGain) {
  const int free = kind_ ? kind_->tequanFree : 0;
  // With free exchanges left, the privilege text takes the place of the price.
  goldFigure_->setVisible(free <= 0);
  privilegeText_->setVisible(free > 0);
  if (free > 0) {
    privilegeText_->setHtml(Lan::t(kPrivilegeTextId, kFreeColor, free));
    // Centred after the text is set, since its width depends on the number.
    privilegeText_->centerOn({kGoldIcon.x + kIconHalf, kFiguresY + 14});
  }
  const int award = kind_ ? kind_->jiangNum : 0;
  goldFigure_->updateNum(kind_ ? kind_->consumeGold : 0);
  goldFigure_->centerOn({kGoldIcon.x + kIconHalf, kFiguresY + 14});
  awardFigure_->updateNum(award);
  awardFigure_->centerOn({kAwardIcon.x + kIconHalf, kFiguresY + 14});
  // A yield that stayed as it was shows no "+0" beside it, which read as an exchange that gave nothing.
  if (withGain && award != shownAward_) {
    // A fade still running from the last tap would go on dimming the new text.
    gainFade_.cancel();
    // With 1200 shown before and 1350 now, the label reads "+150".
    gain_->setText(concat("+", award - shownAward_));
    // Placed from the award figure's right edge, so the figure must be updated and centred first.
    gain_->setPosition(awardFigure_->bounds().right() + 6, kFiguresY);
    gain_->setAlpha(1);
    gain_->setVisible(true);
    gainFade_ = tween(gain_, kGainFade, {.autoAlpha = 0});
  }
  // Stored last, because the gain above needs the earlier value.
  shownAward_ = award;
}

void DianDangUI::showAction() {
  // Adding a child again moves it to the front. The box goes first, so the buttons lie over it.
  for (const Ref<DisplayObject>& front :
       {waiting_.as<DisplayObject>(), exchange_.as<DisplayObject>(), receive_.as<DisplayObject>()})
    addChild(front);
  const bool offering = static_cast<bool>(offered_);
  exchange_->setVisible(!offering);
  receive_->setVisible(offering);
  if (offering) {
    // The fade-out below ends with the box hidden, so it must be made visible before it fades in.
    waiting_->setVisible(true);
    waitingFade_ = tween(waiting_, kWaitingFade, {.alpha = 1});
  } else {
    waitingFade_ = tween(waiting_, kWaitingFade, {.autoAlpha = 0});
  }
}

void DianDangUI::exchange() {
  GuideManager::getInstance().done({kExchangePoint});
  const auto redraw = guard([this](const InfoUseDian& use) {
    // dispose drops page_, and a reopened panel has none until its own answer comes.
    if (!page_) return;
    // The answer names its kind, and that record is updated even if the player has changed tabs.
    // The redraw then uses the tab on show, whose award has not changed, so no gain appears there.
    if (const auto kind = page_->kind(use.resourceType)) use.applyTo(*kind);
    if (!kind_) return;
    offered_ = kind_->updateIsAward();
    showFigures(true);
    showAction();
  });
  PHPServer::getInstance().sendData(kExchangeService, {playerId(), selectedKind_},
                                    {.success = [redraw](const Value& content) {
                                      const InfoUseDian use(content);
                                      settle(use);
                                      redraw(use);
                                    }});
}

void DianDangUI::receive() {
  if (!offered_ || !kind_) return;
  // The box flies at once, without waiting for the server's answer.
  FloatEffect::showFloadEffect({.from = localToGlobal({kAwardIcon.x + kIconHalf, kAwardIcon.y + kIconHalf}),
                                .to = flightEnd(),
                                .icon = bigImages->getBitmap("small_box")});
  // The answer is booked on the milestone that was sent, whichever tab is shown when it comes.
  PHPServer::getInstance().sendData(kReceiveService, {playerId(), offered_->resourceType, offered_->type},
                                    {.success = guard([this, kind = kind_, milestone = offered_](const Value& content) {
                                       received(kind, milestone, content);
                                     })});
}

// Where the flying box comes to rest: on the award of the milestone received, where its stamp lands, within what the
// list shows of it. Sent to a fixed point, the box stood over a row's "Spend" and its threshold.
Point DianDangUI::flightEnd() const {
  const auto box = bigImages->getBitmap("small_box");
  // A missing picture counts as size zero, so the flight still gets an end point.
  const Point half{box ? box->width() / 2 : 0, box ? box->height() / 2 : 0};
  const std::optional<Point> award = list_->awardCentre(offered_->dropId);
  // Without a row for this milestone the flight ends at a fixed point.
  if (!award) return localToGlobal(kFlightTo);
  const Point top = localToGlobal(kList) + half;
  const Point bottom = localToGlobal({kList.x + kListView.width, kList.y + kListView.height}) - half;
  // The clamp works on centres, and the final subtraction gives the upper left corner. With the
  // panel at the origin the list shows y 222 to 467; a box 40 high keeps its centre within 242 to
  // 447, so an award scrolled down to 500 gives 447 and a corner at 427.
  return Point{award->x, std::clamp(award->y, top.y, bottom.y)} - half;
}

void DianDangUI::received(const Ref<InfoExchange>& kind, const Ref<InfoDrop>& milestone, const Value& content) {
  const Value& first = content["drop"][0];
  // An answer without goods books nothing, and a milestone already marked is not paid a second
  // time.
  if (first.isNull() || milestone->isHandle != 0) return;
  milestone->isHandle = 1;
  const double num = first["num"].toNumber();
  RAlert::floatMsg(Lan::t(kReceivedText, milestone->dropName(), num));
  UserDataManager::getInstance().updateSingleAdd(milestone->dropType(), num);
  // The list holds only the shown kind's rows, so another kind's milestone changes just its
  // record.
  if (kind == kind_) list_->updateItem(milestone->dropId);
  // Looked up after isHandle is set, so the search sees this milestone as received.
  offered_ = kind_ ? kind_->updateIsAward() : nullptr;
  showAction();
  showFigures(true);
}

void DianDangUI::showComplete() {
  std::vector<InfoGuideSingleData> points;
  for (const int point : kRevealPoints) points.push_back({nullptr, kGuide, point});
  GuideManager::getInstance().registerTargets(*this, points);
}

void DianDangUI::onBtnClose() {
  // A jump that names its source leads back there, and the steps below are skipped.
  if (jump_ && jump_->from) return SystemJumpManager::jump(jump_->from);
  GuideManager::getInstance().done({kClosePoint});
  BasicUI::onBtnClose();
}

void DianDangUI::dispose() {
  GuideManager::getInstance().clear({kClosePoint, kExchangePoint, kTalkPoint, 101602, 101611, 101612});
  BasicUI::dispose();
  bigImages = nullptr;
  jump_ = nullptr;
  page_ = nullptr;
  kind_ = nullptr;
  offered_ = nullptr;
  // Left at the old kind, this would make select return early at the next opening and leave the
  // page blank.
  selectedKind_ = 0;
  tabs_ = {};
  list_ = nullptr;
  scroller_ = nullptr;
  privilege_ = nullptr;
  shownAward_ = 0;
}
