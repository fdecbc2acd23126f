/*
 * Runs the pavilion page from one record, info_, which the tabs, counter, badge and cards are
 * drawn from. show() attaches the page, builds its widgets and asks for the list; the reply fills
 * info_ and draws the first tab. Card events then pass through cardEvent() to the server, and the
 * replies come back through the singleton, not a captured page, so they can arrive after the page
 * has closed. Handlers that move currency or the exchange count therefore book it before they test
 * isShown(), and dispose() drops the widgets and record so that show() can build afresh.
 */
#include "view/ui/celebrity/MingrenPanel.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/celebrity/TeacherRequests.h"
#include "model/rtools/Lookups.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/data/Strings.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/TequanIcon.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "view/guide/GuideManager.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"
#include "view/ui/celebrity/BtnPanel.h"
#include "view/ui/celebrity/MingrenBox.h"
#include "view/ui/celebrity/MingrenInfoPanel.h"
#include "view/ui/celebrity/PavilionImages.h"

namespace {

constexpr uint32_t kBuyText = 17024, kCooldownText = 17023, kStartedText = 17020;
constexpr int kPrivilegeHall = 1800, kExchangeFeature = 1038, kGiftFeature = 1501;
constexpr int kGuideHouse = 1018, kGuideInvite = 1020, kGuideExchange = 1028;
constexpr int kPointDetail = 101802, kPointExchange = 102802, kPointTabs = 102002;

constexpr double kPageY = 90;
constexpr Point kTabsAt{40, -4};
constexpr double kTabGap = 150;
constexpr Point kGridAt{40, 48};
// Three cells of 250 fill the 750 wide viewport exactly, so a change to the columns or the cell
// width has to change the viewport too.
constexpr PageLayout kGrid{.columns = 3, .rows = 2, .cell = {250, 231}, .viewport = {750, 455}};
constexpr Point kBadgeAt{330, -22};
// The strip lies along the pavilion's lower edge, 30 px high. What stands on it sets its figures on the strip and
// reaches up over the line above it, clear of the cards.
constexpr double kStripY = 520;
constexpr Point kLineAt{0, kStripY - 6};
constexpr Point kCounterLabelAt{40, kStripY};
// High enough that the count stays whole where the screen shows a few design pixels less than the strip's foot.
constexpr Point kCounterAt{176, kStripY - 12};
constexpr double kAddScale = 0.75;
constexpr Point kAddAt{262, kStripY - 3};
constexpr double kBalanceScale = 0.8;
constexpr double kBalanceY = kStripY - 14;
constexpr std::pair<double, const char*> kBalances[] = {
    {420, UserDataManager::TYPE_SILVER}, {590, UserDataManager::TYPE_CREDIT}, {750, UserDataManager::TYPE_GOLD}};
constexpr Point kEmptyAt{230, 120};
constexpr Point kLinkAt{220, 360};
// In the free column right of the grid, which in the detail panel is the free end of the liked-gift band.
constexpr Point kExchangeIconAt{810, 250}, kGiftIconAt{876, 250};
constexpr double kIconScale = 0.7;
constexpr int kFailureSize = 24;
constexpr uint32_t kFailureColor = 0xFF6204;

}  // namespace

// The count of celebrities not yet befriended, bobbing over the tabs.
class MingrenPanel::WeiJiejiaoNumPanel : public RSprite {
 public:
  WeiJiejiaoNumPanel() {
    addChild(PavilionImages::picture("else/usersz"));
    digits_ = addAt<CBmpNumEasy>({0, 12}, 0, 2);
  }

  // Centres the figures on a width of 53: digits 21 wide stand at x = 16. The badge shows only for
  // a positive count while inviting is open.
  void update(int count) {
    _num = count;
    digits_->update(count);
    digits_->setX((53 - digits_->width()) / 2);
    const bool shown = count > 0 && RTools::systemModeIsOpen(kInviteFeature);
    setVisible(shown);
    bob_.cancel();
    // Back to the resting height before a new bob, since a tween cancelled halfway would leave the
    // badge between its ends. With a home of -22 it swings between -22 and -27.
    setY(home_);
    if (shown) bob_ = tween(this, 0.3s, {.y = home_ - 5}, {.repeat = TweenOptions::kForever, .yoyo = true});
  }
  // Sets the height that update() returns to, so it has to be called before the first update();
  // build() does this.
  void setHome(double y) {
    home_ = y;
    setY(y);
  }

  // Kept so that closeMingrenInfoPanel() can run update() again with the same count.
  int _num = 0;

 private:
  Ref<CBmpNumEasy> digits_;
  UniqueHandle bob_;
  double home_ = 0;
};

MingrenPanel::MingrenPanel() : RSprite(true) {}

// Defined here, where the classes that the header only declares are complete for the Ref members
// to release.
MingrenPanel::~MingrenPanel() = default;

// A call while the page is already shown does nothing, so its teacher_id is dropped as well.
void MingrenPanel::show(Sprite& parent, const Value& data) {
  if (isShown()) return;
  parent.addChild(this);
  UserDataManager& user = UserDataManager::getInstance();
  // Opening the page counts as seeing these tips. All three are zeroed before the one event goes
  // out, so listeners read them together.
  user.infoTips.no_invited_teacher = 0;
  user.infoTips.jiaoliu_num = 0;
  user.infoTips.jiaoliu_end = 0;
  user.emit(UserDataManager::EVENT_UPDATE_TIPS);
  setY(kPageY);
  // Held until the list arrives, as the celebrity can only be looked up then; showList() acts on
  // it if it is above 0.
  showData_ = data["teacher_id"].toInt();
  // The widgets must exist before the reply is handled: showTab() returns without drawing when
  // there is no grid.
  build();
  send(TeacherRequests::GET_LIST, {});
}

void MingrenPanel::build() {
  addChild(PavilionImages::picture("mingren/mrdown", {0, kStripY}));
  addChild(PavilionImages::picture("mingren/img_line", kLineAt));
  // Holds what openDetail() hides. The strip, the line and the balances are children of the page
  // itself and so stay visible beside the detail panel.
  listView_ = add<RSprite>(true);
  listView_->addChild(PavilionImages::picture("mingren/img_word_bg", kCounterLabelAt));
  counter_ = listView_->addLabel(kCounterAt, "15/15", {.color = 0xFF6204, .size = 32});
  listView_->addChild(PavilionImages::button("else/btn_add_", [this] { onBtnAddJiaoliuHandler(); }), kAddAt)
      ->setScale(kAddScale);
  for (const auto& [x, type] : kBalances) addAt<RUserAssetsTF>({x, kBalanceY}, type, 0x530E06)->setScale(kBalanceScale);

  tabBefriended_ =
      listView_->addChild(PavilionImages::button("mingren/tab_yiJiejiao_", [this] { showTab(kBefriended); }), kTabsAt);
  tabNotBefriended_ =
      listView_->addChild(PavilionImages::button("mingren/tab_weJiejiao_", [this] { showTab(kNotBefriended); }),
                          kTabsAt + Point(kTabGap, 0));
  tabNotBefriended_->setVisible(RTools::systemModeIsOpen(kInviteFeature));
  grid_ = listView_->addAt<RPageMovePanel<MingrenBox>>(kGridAt, kGrid);
  badge_ = listView_->addAt<WeiJiejiaoNumPanel>({kBadgeAt.x, 0});
  badge_->setHome(kBadgeAt.y);
  // Hidden until showTab() has a count to give it.
  badge_->setVisible(false);

  // Makes a listener for one kind of event; the kind must be one of the strings that cardEvent()
  // compares. Events whose target is not a card are passed over.
  const auto onCard = [this](const std::string& kind) {
    return [this, kind](Event& event) {
      if (auto* card = dynamic_cast<MingrenBox*>(event.target)) cardEvent(kind, *card);
    };
  };
  // A card's events do not bubble: the page catches them on their way down to the card.
  const ListenOptions capture{.capture = true};
  listen(*this, MingrenBox::MINGREN_BOX_CLICK_EVENT, onCard("open"), capture);
  listen(*this, MingrenBox::MINGREN_BTN_JIAOLIU_CLICK_EVENT, onCard("start"), capture);
  listen(*this, MingrenBox::MINGREN_BTN_JIEJIAO_CLICK_EVENT, onCard("invite"), capture);
  listen(*this, MingrenBox::MINGREN_BTN_GETAWARD_CLICK_EVENT, onCard("collect"), capture);
  listen(*this, MingrenBox::MINGREN_BTN_CLEAR_CD_EVENT, onCard("cooldown"), capture);
  // Only the tab's guide point can be set here. The two on the grid wait for showTab(), which
  // knows whether there are cards to point at.
  GuideManager::getInstance().registerTargets(
      *this, {{tabBefriended_, kGuideInvite, kPointTabs, {85, 365}, GuideDirection::Left}});
}

// ---- Requests. Every reply books what the server moved; only the drawing needs the page.

void MingrenPanel::send(const std::string& command, Value::List arguments) {
  // The player's id goes first in every request sent here, so callers list only what follows it:
  // an invitation given {5, 12} leaves as {player, 5, 12}.
  arguments.insert(arguments.begin(), playerId());
  PHPServer::getInstance().sendData(command, arguments, {.success = [](const std::string& name, const Value& content) {
                                      MingrenPanel::getInstance().callBack(name, content);
                                    }});
}

// Buying takes two requests. This one asks the price, callBack() shows it in a dialog, and
// onBuyJiaoliu() sends the purchase from there.
void MingrenPanel::onBtnAddJiaoliuHandler() { send(TeacherRequests::EXCHANGE_PRICE, {}); }

void MingrenPanel::onBuyJiaoliu() { send(TeacherRequests::BUY_EXCHANGE, {}); }

// A card without a celebrity is ignored.
void MingrenPanel::cardEvent(const std::string& kind, MingrenBox& card) {
  const auto celebrity = card.info();
  if (!celebrity) return;
  const int id = celebrity->systemID;
  if (kind == "open") return openDetail(celebrity);
  if (kind == "invite") return send(TeacherRequests::INVITE, {celebrity->sysGuanqiaID, id});
  if (kind == "collect") return send(TeacherRequests::COLLECT_EXCHANGE, {id});
  if (kind == "cooldown") {
    // Sent directly and not through send(), because the handler needs the celebrity's id, which it
    // captures here.
    PHPServer::getInstance().sendData(
        TeacherRequests::COOLDOWN_PRICE, {playerId(), id},
        {.success = [id](const Value& content) { MingrenPanel::getInstance().cooldownQuoted(id, content); }});
    return;
  }
  if (kind == "start") {
    PHPServer::getInstance().sendData(
        TeacherRequests::START_EXCHANGE, {playerId(), id},
        {.success = [](const std::string& name,
                       const Value& content) { MingrenPanel::getInstance().callBack(name, content); },
         .error =
             [](const std::string&, int code, const std::string& message) {
               // Having no exchanges left leads straight to the purchase offer instead of an error
               // text. The key cleared is the one that the dialog in callBack() opens under.
               if (code == TeacherRequests::kNoExchangesLeft) {
                 RAlert::clearGoldKey(TeacherRequests::kBuyKey);
                 return MingrenPanel::getInstance().onBtnAddJiaoliuHandler();
               }
               SFloatTextEff::getInstance().addNormalFloat(message, kFailureSize, kFailureColor);
             }});
  }
}

// The order matters: commands above the isShown() test are handled even when the page is closed,
// and those that draw make the test themselves. Below it stand the replies that concern the open
// page alone.
void MingrenPanel::callBack(const std::string& command, const Value& content) {
  if (command == TeacherRequests::BUY_EXCHANGE) return bought(content);
  if (command == TeacherRequests::COLLECT_EXCHANGE) return exchangeCollected(content);
  if (command == TeacherRequests::EXCHANGE_PRICE) {
    RAlert::showGold(Lan::t(kBuyText), content["gold"].toInt(), [] { MingrenPanel::getInstance().onBuyJiaoliu(); },
                     TeacherRequests::kBuyKey, {.untitled = true});
    return;
  }
  if (command == TeacherRequests::START_EXCHANGE) return exchangeStarted(content);
  if (!isShown()) return;
  if (command == TeacherRequests::GET_LIST) return showList(content);
  // An invitation changes which tab a celebrity belongs to, so the whole list is fetched again and
  // not one card redrawn.
  if (command == TeacherRequests::INVITE) return send(TeacherRequests::GET_LIST, {});
}

// Runs on opening and again after each invitation. It replaces the record whole and returns to the
// befriended tab.
void MingrenPanel::showList(const Value& content) {
  info_ = make<InfoMingren>(content);
  showTab(kBefriended);
  drawCounter();
  if (showData_ > 0) {
    // Cleared as it is read, so a later reload does not open the same detail panel again.
    const int wanted = std::exchange(showData_, 0);
    for (const auto& celebrity : info_->teacherList) {
      // The wanted id may be either the table's NPC id or the systemID; the first celebrity that
      // matches either is opened.
      if (celebrity->npcTb->system_npc_id == wanted || celebrity->systemID == wanted) {
        openDetail(celebrity);
        break;
      }
    }
  }
  // Comes after the possible openDetail() above, so icons made here for the first time are added
  // over the detail panel.
  if (RTools::systemModeIsOpen(kPrivilegeHall) && RTools::systemModeIsOpen(kExchangeFeature)) {
    showIcon(exchangeIcon_, CelebrityHouseScene::kExchangePrivilege, kExchangeIconAt, info_->tequan_jiaoliu);
  }
  if (RTools::systemModeIsOpen(kPrivilegeHall) && RTools::systemModeIsOpen(kGiftFeature)) {
    showIcon(giftIcon_, CelebrityHouseScene::kGiftPrivilege, kGiftIconAt, info_->tequan_yjrg);
  }
}

// Splits the list by the invited flag, but counts the uninvited over the whole list, whichever tab
// is asked for. With five celebrities of whom three are invited, the tabs hold three and two cards
// and the badge reads 2 on both. Before the list has arrived a click changes nothing.
void MingrenPanel::showTab(const std::string& tab) {
  if (!info_ || !grid_) return;
  tab_ = tab;
  int notBefriended = 0;
  std::vector<Ref<InfoMingrenTeacher>> cards;
  for (const auto& celebrity : info_->teacherList) {
    notBefriended += celebrity->invited ? 0 : 1;
    if (celebrity->invited == (tab == kBefriended)) cards.push_back(celebrity);
  }
  badge_->update(notBefriended);
  // Removed on each call, or the picture and link of an empty tab would remain over the cards of
  // the next one.
  if (empty_) empty_->removeFromParent();
  if (link_) link_->dispose();
  empty_ = nullptr;
  link_ = nullptr;
  // Only the tab of those not yet befriended has a picture and link for being empty.
  if (tab == kNotBefriended && cards.empty()) {
    empty_ = listView_->addImage(kEmptyAt, "assets/images/ui/cangjinggeAndmingren/kong");
    link_ = listView_->add<BtnPanel>(4, kLinkAt.x, kLinkAt.y);
    GuideManager::getInstance().clear({kPointDetail, kPointExchange});
    GuideManager::getInstance().done({kPointTabs});
  }
  // Frame 2 is the selected look of a tab, frame 1 the other.
  tabBefriended_->gotoAndStop(tab == kBefriended ? 2 : 1);
  tabNotBefriended_->gotoAndStop(tab == kNotBefriended ? 2 : 1);
  grid_->setData(cards);
  if (tab == kBefriended && !cards.empty()) {
    GuideManager::getInstance().registerTargets(
        *this, {{grid_, kGuideHouse, kPointDetail, {90, 140}, GuideDirection::Up},
                {grid_, kGuideExchange, kPointExchange, {85, 225}, GuideDirection::Up}});
  }
}

void MingrenPanel::drawCounter() {
  if (counter_ && info_) counter_->setText(concat(info_->jiaoliuNum, "/", info_->jiaoliuMax));
}

// Returns null for an unknown id or before the list is there, so callers test the result.
Ref<InfoMingrenTeacher> MingrenPanel::find(int systemID) const {
  if (!info_) return nullptr;
  for (const auto& celebrity : info_->teacherList) {
    if (celebrity->systemID == systemID) return celebrity;
  }
  return nullptr;
}

// Redraws the matching cards among the grid's items and skips empty ones. Callers change the
// celebrity's record first.
void MingrenPanel::redrawCard(int systemID) {
  if (!grid_) return;
  for (const auto& card : grid_->getAllItem()) {
    if (!card->isNull() && card->info() && card->info()->systemID == systemID) card->update();
  }
}

namespace {

// The house keeps a count of its own; a purchase or start made here reaches it too.
void houseTakesCount(int count) {
  auto& house = CelebrityHouseScene::getInstance();
  if (!house.isShown() || !house._infoMingren) return;
  house._infoMingren->jiaoliuNum = count;
  house.updateJiaoLiu(count, -1, CelebrityHouseScene::kNoChange, CelebrityHouseScene::kNoChange);
}

}  // namespace

// The house takes the new count even if this page has closed. An id not found in the list skips
// only the celebrity's own change; the counter is still redrawn.
void MingrenPanel::exchangeStarted(const Value& content) {
  houseTakesCount(content["jiaoliu_num"].toInt());
  if (!isShown() || !info_) return;
  if (const auto celebrity = find(content["sys_npc_id"].toInt())) celebrity->startJiaoliu(content["sec"].toNumber());
  info_->jiaoliuNum = content["jiaoliu_num"].toInt();
  drawCounter();
  redrawCard(content["sys_npc_id"].toInt());
  SFloatTextEff::getInstance().addNormalFloat(Lan::t(kStartedText));
}

// The rewards are amounts to add, not totals, and are booked even when the page is closed. Each
// float appears only for a reward other than 0: exp 200 with yueli 0 shows one.
void MingrenPanel::exchangeCollected(const Value& content) {
  UserDataManager& user = UserDataManager::getInstance();
  const double exp = content["exp"].toNumber();
  const double yueli = content["yueli"].toNumber();
  user.updateSingleAdd(UserDataManager::TYPE_EXP, exp);
  user.updateSingleAdd(UserDataManager::TYPE_SOCIAL, yueli);
  if (!isShown()) return;
  if (exp != 0) {
    SFloatTextEff::getInstance().addHtmlFloat(
        RTools::getAwardFloatMsg(UserDataManager::getSingleName(UserDataManager::TYPE_EXP), exp));
  }
  if (yueli != 0) {
    SFloatTextEff::getInstance().addHtmlFloat(
        RTools::getAwardFloatMsg(UserDataManager::getSingleName(UserDataManager::TYPE_SOCIAL), yueli));
  }
  if (const auto celebrity = find(content["sys_npc_id"].toInt())) celebrity->jiaoliu = InfoMingrenTeacher::kIdle;
  redrawCard(content["sys_npc_id"].toInt());
}

// A price of 0 opens no dialog and sends nothing. Otherwise the quoted price travels on to
// clearCooldown(), which books that same amount.
void MingrenPanel::cooldownQuoted(int systemID, const Value& content) {
  const int price = content["gold"].toInt();
  if (price == 0) return;
  RAlert::showGold(
      Lan::t(kCooldownText), price, [systemID, price] { MingrenPanel::getInstance().clearCooldown(systemID, price); },
      TeacherRequests::kCooldownKey);
}

void MingrenPanel::clearCooldown(int systemID, int price) {
  PHPServer::getInstance().sendData(
      TeacherRequests::CLEAR_COOLDOWN, {playerId(), systemID}, {.success = [systemID, price](const Value& content) {
        // A reply naming another celebrity changes neither the gold nor the card.
        if (content["sys_npc_id"].toInt() != systemID) return;
        UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -price);
        auto& page = MingrenPanel::getInstance();
        if (!page.isShown()) return;
        if (const auto celebrity = page.find(systemID)) {
          // Finished, not idle: the exchange goes idle only once exchangeCollected() has booked
          // its reward.
          celebrity->jiaoliu = InfoMingrenTeacher::kFinished;
        }
        page.redrawCard(systemID);
      }});
}

void MingrenPanel::bought(const Value& content) {
  if (content["gold_balance"].toNumber() != 0) {
    // The reply carries the whole balance, so it replaces the known one, unlike the price that
    // clearCooldown() subtracts.
    UserDataManager::getInstance().updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
  }
  houseTakesCount(content["jiaoliu_num"].toInt());
  if (!isShown() || !info_) return;
  info_->jiaoliuNum = content["jiaoliu_num"].toInt();
  drawCounter();
}

void MingrenPanel::openDetail(const Ref<InfoMingrenTeacher>& celebrity) {
  listView_->setVisible(false);
  MingrenInfoPanel::getInstance().show(*this, celebrity);
  // The privilege icons stay over the detail panel, on the free end of its liked-gift band.
  for (const auto& icon : {exchangeIcon_, giftIcon_}) {
    // Adding a child again moves it to the top of the page. On the first list the icons are still
    // null and showList() makes them afterwards.
    if (icon) addChild(icon);
  }
}

// Needs the widgets that build() made, so it is for an open page only. Running update() with the
// badge's own count restarts its bob, and the grid is refreshed once the detail panel has closed.
void MingrenPanel::closeMingrenInfoPanel() {
  listView_->setVisible(true);
  badge_->update(badge_->_num);
  MingrenInfoPanel::getInstance().close();
  if (grid_) grid_->update();
}

// Takes the member itself by reference, so the first call stores the new icon there and later
// calls update it instead of adding a second. The icon is given the opposite of held.
void MingrenPanel::showIcon(Ref<TequanIcon>& icon, int id, Point at, bool held) {
  if (icon) return icon->update(id, !held);
  icon = addAt<TequanIcon>(at, id, !held);
  icon->setScale(kIconScale);
}

// Guide points and the detail panel go first, while the page still stands. Leaving the parent
// makes isShown() false, and the cleared members trip the null tests, so late replies draw
// nothing.
void MingrenPanel::dispose() {
  GuideManager::getInstance().clear({kPointTabs, kPointDetail, kPointExchange});
  MingrenInfoPanel::getInstance().close();
  RSprite::dispose();
  removeFromParent();
  info_ = nullptr;
  listView_ = nullptr;
  grid_ = nullptr;
  counter_ = nullptr;
  badge_ = nullptr;
  tabBefriended_ = tabNotBefriended_ = nullptr;
  empty_ = nullptr;
  link_ = nullptr;
  exchangeIcon_ = giftIcon_ = nullptr;
  tab_.clear();
}
