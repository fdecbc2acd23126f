/*
 * Runs the alliance list screen, from finding out whether the player has an alliance to applying,
 * withdrawing, founding one and paying off the join cooldown. An opening without data first asks
 * the server for the alliance id, then either moves on to the player's own alliance or builds the
 * list. Building loads the image sheet, lays out the controls and requests the list, whose answer
 * fills the rows and decides between the cooldown strip and the filter. The rows raise events,
 * which are handled here and sent to the server. The kept answer in list_ is the source for
 * filtering and for the founding price, so successful applications and withdrawals are written
 * back into it.
 */
#include "view/ui/alliance/AllianceUI.h"

#include "core/ColorManager.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/guide/GuideManager.h"
#include "view/ui/alliance/AlertCreateAlliance.h"
#include "view/ui/alliance/ItemAllianceList.h"
#include "view/ui/alliance/PanelMemberList.h"
#include "view/ui/alliance/allianceInfo/AllianceEvent.h"

namespace {

constexpr char kGetAllianceId[] = "AllianceService.getAllianceId";
constexpr char kAllianceList[] = "AllianceService.allianceList";
constexpr int kJoinCooldown = 1;  // The kind of cooldown that the two clearing requests name.

constexpr int kAppliedText = 31004;
constexpr int kWithdrawnText = 31005;
constexpr int kBlankNameText = 31002;
constexpr int kFoundedText = 31048;
// The clearing question is worded in two texts, since the price stands between them.
constexpr int kClearFirstLine = 34076;
constexpr int kClearAfterPrice = 34077;

constexpr Point kListAt{15, 132};
constexpr Point kStripAt{40, 566};
constexpr Point kTopRight{760, 78};
constexpr Point kCreateAt{770, 560};
// Serves both the page layout and the tutorial's search in offerApply, so the search covers no
// more rows than one page holds.
constexpr std::size_t kRowsPerPage = 5;

// The tutorial's step once alliances open: an alliance of the list to apply to. The rows fill the list, and only below
// the last has the bubble room, between the page text and Found: the arrow comes up onto the button's foot at its left
// end, from where the bubble slides left of Found.
constexpr int kGuide = 2026, kApplyPoint = 202602;
constexpr Point kApplyTip{6, 44};

PHPServer& server() { return PHPServer::getInstance(); }

// Opens the my-alliance panel, or the list again should the model have lost the alliance meanwhile.
void openMyAlliance() {
  Screens::open(UserDataManager::getInstance().alliance > 0 ? GameManager::ALLIANCE_INFO_UI : GameManager::ALLIANCEUI);
}

}  // namespace

void AllianceUI::onShow(const Value& data) {
  // Once an opening: building again after the cooldown keeps the panel's own listeners.
  on(AllianceEvent::SEND_APPLY, [this](AllianceEvent& event) { applyFor(event); });
  on(AllianceEvent::CANCEL_APPLY, [this](AllianceEvent& event) { withdraw(event); });
  on(AllianceEvent::GET_ALLIANCE_MEMBERLISTOUT, [this](AllianceEvent& event) { showMembers(event); });
  // Data of any kind skips the question about the alliance id. That is how a member can see this
  // list, as askAllianceId would send them on to their own alliance.
  if (!data.isNull()) return build();
  askAllianceId();
}

void AllianceUI::dispose() {
  BasicUI::dispose();
  list_ = {};
  applyItem_ = nullptr;
  cooling_ = false;
  countdown_ = nullptr;
  rows_ = nullptr;
  filter_ = nullptr;
  strip_ = nullptr;
  clock_ = nullptr;
}

void AllianceUI::askAllianceId() {
  server().sendData(kGetAllianceId, {playerId()}, {.success = guard([this](const Value& content) {
                                                     // An empty answer leaves the screen unbuilt and the
                                                     // stored alliance id as it was.
                                                     if (content.isNull()) return;
                                                     UserDataManager::getInstance().alliance =
                                                         content["alliance_id"].toInt();
                                                     // The id has just been refreshed, so a player who
                                                     // was accepted since the last check lands in the
                                                     // alliance's own screen instead of a list to apply
                                                     // from.
                                                     if (UserDataManager::getInstance().alliance > 0) {
                                                       return Screens::open(GameManager::ALLIANCE_INFO_UI);
                                                     }
                                                     build();
                                                   })});
}

// Also runs again when a cooldown ends, so it first stops the countdown, whose tick writes to the
// clock about to be disposed of, and then clears the old children. list_ is emptied too, which
// makes filter and markApplied do nothing until the new answer arrives.
void AllianceUI::build() {
  stopCooldown();
  disposeChildren();
  list_ = {};
  initUI();
  loadSheet("assets/images/ui/alliance/1", [this] {
    addImage({16, 16}, "assets/images/ui/alliance/bg");
    addPicture({}, sheet_, "title_main")->centerOn({size.width / 2, 44});
    // A member gets neither the checkbox nor the Found button. filter_ can therefore be null, and
    // showList tests it before use.
    if (UserDataManager::getInstance().alliance > 0) {
      addAt<PBmpButton>(kTopRight, sheet_, "btn_mytm", openMyAlliance);
    } else {
      filter_ = addAt<RBmpCheckBox>(kTopRight, sheet_->getBitmapData("checkbox1"), sheet_->getBitmapData("checkbox2"));
      listen(filter_, RCheckBox::CHANGE_EVENT, [this] { filter(); });
      addAt<PBmpButton>(kCreateAt, sheet_, "btn_create", [this] { openCreate(); });
    }
    addPicture({}, sheet_, "item_list")->centerOn({size.width / 2, 330});
    addCooldownStrip();
    rows_ = addAt<RPageMovePanel<ItemAllianceList>>(kListAt,
                                                    PageLayout{1, kRowsPerPage, ItemAllianceList::kSize, {930, 365}},
                                                    [sheet = sheet_] { return make<ItemAllianceList>(sheet); });
    // In a light ink, which reads on the list's dark lower strip, and high enough on it to clear the frame's edge.
    rows_->openPageText(true, -20);
    rows_->txtPage()->setColor(ColorManager::TXT_COLOR_WHITE);
    raiseButtons();
    // Comes last because showList writes to the rows, the strip and the filter, all of which must
    // exist by then.
    requestList();
  });
}

void AllianceUI::addCooldownStrip() {
  strip_ = addAt<RSprite>(kStripAt, true);
  const auto caption = strip_->addPicture({0, 6}, sheet_, "cd_txt");
  clock_ = strip_->addAt<CBmpNumLoad>({caption->bounds().right() + 10, 8}, "00:00:00", 1);
  strip_->addAt<PSwfLoaderButton>({caption->bounds().right() + 210, 0},
                                  StatePaths{"assets/images/button/btn_cd1.png", "assets/images/button/btn_cd2.png"},
                                  [this] { offerClearing(); });
  // Hidden until an answer reports time left, so that a clock at zero doesn't flash up while the
  // list loads.
  strip_->setVisible(false);
}

// Also called once a cooldown has been paid off: the new answer's cd_time then decides whether the
// strip goes and the filter comes back.
void AllianceUI::requestList() {
  server().sendData(kAllianceList, {playerId()},
                    {.success = guard([this](const Value& content) { showList(content); })});
}

void AllianceUI::showList(const Value& content) {
  if (content.isNull()) return;
  list_ = content;
  rows_->setData({content["alliance"].begin(), content["alliance"].end()});
  const int seconds = content["cd_time"].toInt();
  if (seconds > 0) {
    cooling_ = true;
    strip_->setVisible(true);
    if (filter_) filter_->setVisible(false);
    // Counting starts one second below the server's figure: a cd_time of 90 starts at 89.
    // Returning here also skips the tutorial's step, as a tap on apply during the cooldown would
    // only bring up the clearing question.
    return startCooldown(seconds - 1);
  }
  stopCooldown();
  strip_->setVisible(false);
  if (filter_) filter_->setVisible(true);
  offerApply();
}

void AllianceUI::offerApply() {
  Ref<ItemAllianceList> offered;
  const auto rows = rows_->getAllItem();
  // The loop doesn't stop at the first match, so the last suitable row wins: if rows 0, 2 and 3
  // qualify, row 3 is offered. A full alliance, say 30 of 30, is passed over.
  for (std::size_t i = 0; i < std::min(rows.size(), kRowsPerPage); ++i) {
    const Ref<ItemAllianceList>& row = rows[i];
    if (!row->isNull() && row->isApply() && row->data().member_num < row->data().member_max) {
      offered = row;
    }
  }
  // With no alliance that has room, or none left to apply to, there is nothing for the step to show.
  if (!offered) return GuideManager::getInstance().pass({kApplyPoint});
  // Laid on the list, as a row's own drawings are cut by the list's window.
  const Point tip = rows_->globalToLocal(offered->applyButton()->localToGlobal(kApplyTip));
  GuideManager::getInstance().registerTargets(*offered, {{rows_, kGuide, kApplyPoint, tip, GuideDirection::Up}});
}

void AllianceUI::startCooldown(int seconds) {
  // Ends any earlier countdown so that two never run together. It also resets cooling_, so the
  // flag has to be set after this call, not before.
  stopCooldown();
  cooling_ = true;
  countdown_ = PCountdown::askAgain(
      *this, seconds, nullptr,
      [this] {
        // When time is up the id is asked for again instead of just hiding the strip. The answer
        // either opens the player's own alliance or rebuilds the list from fresh data.
        stopCooldown();
        askAllianceId();
      },
      [this](int left) { clock_->update(RTools::secToClockStr(left)); });
}

void AllianceUI::stopCooldown() {
  if (countdown_) countdown_->stop();
  countdown_ = nullptr;
  cooling_ = false;
}

// During the cooldown no application is sent; the player is offered to pay it off instead, and has
// to tap apply again afterwards. applyItem_ is set in either case.
void AllianceUI::applyFor(const AllianceEvent& event) {
  applyItem_ = event.item;
  if (cooling_) return offerClearing();
  // The row and the id are copied out of the event, which is only a reference here, because the
  // answer comes after the handler has returned.
  const auto applied = guard([this, row = event.item, id = event.alliance_id] {
    GuideManager::getInstance().done({kApplyPoint});
    RAlert::floatMsg(Lan::t(kAppliedText));
    if (row) row->changeButton(1);
    markApplied(id, 1);
  });
  server().sendData("AllianceService.apply", {playerId(), event.alliance_id}, {.success = applied});
}

// Unlike applyFor this doesn't look at cooling_, so an application can be withdrawn while the
// cooldown runs.
void AllianceUI::withdraw(const AllianceEvent& event) {
  applyItem_ = event.item;
  const auto withdrawn = guard([this, row = event.item, id = event.alliance_id] {
    RAlert::floatMsg(Lan::t(kWithdrawnText));
    if (row) row->changeButton(0);
    markApplied(id, 0);
  });
  server().sendData("AllianceService.cancelApply", {playerId(), event.alliance_id}, {.success = withdrawn});
}

// Records the new state, 1 for applied and 0 for not, in both places that rows are drawn from.
// list_ must be right because filter builds its rows from it: without this, an alliance just
// applied to would be missing from the filtered list.
void AllianceUI::markApplied(int allianceId, int apply) {
  if (!list_.isObject()) return;
  Value rows = list_["alliance"];
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]["id"].toInt() != allianceId) continue;
    Value row = rows[i];
    row.set("apply", apply);
    // The changed row is set back into the array, and the array into list_ after the loop, so the
    // change reaches the kept answer from the inside out.
    rows.set(static_cast<int64_t>(i), row);
  }
  list_.set("alliance", rows);
  // The row's own record follows, so that a page rebuilt later shows the same button.
  std::vector<ItemAllianceListData> shown = rows_->data();
  for (auto& row : shown) {
    if (row.id == allianceId) row.apply = apply;
  }
  rows_->dataUpdate(std::move(shown), &ItemAllianceListData::id);
}

// Asks the server for the current price first, then puts the question, and only on consent sends
// the request that clears the cooldown.
void AllianceUI::offerClearing() {
  server().sendData("AllianceService.confirmCancelCD", {playerId(), kJoinCooldown},
                    {.success = guard([this](const Value& content) {
                       const int price = content["need_gold"].toInt();
                       RAlert::showGoldNew(
                           "", Lan::t(kClearFirstLine), Lan::t(kClearAfterPrice), price, guard([this, price] {
                             // Compared at the moment of consent, as the gold may have changed
                             // while the question was open. With a price of 50, a player with 50
                             // goes on and one with 49 gets the message, and no request is sent.
                             if (UserDataManager::getInstance().gold < price) {
                               return PHPServer::getInstance().showMsg(PHPServer::kNotEnoughGold);
                             }
                             // Only the new list request is wrapped in guard. Taking off the price
                             // uses nothing of this panel, so it is kept outside and doesn't hang
                             // on the panel's state.
                             const auto cleared = [price, relist = guard([this] { requestList(); })] {
                               UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_GOLD, -price);
                               relist();
                             };
                             server().sendData("AllianceService.cancelCD", {playerId(), kJoinCooldown},
                                               {.success = cleared});
                           }));
                     })});
}

void AllianceUI::showMembers(const AllianceEvent& event) {
  applyItem_ = event.item;
  server().sendData("AllianceService.memberListOut", {playerId(), event.alliance_id},
                    {.success = guard([this, row = event.item](const Value& content) {
                       if (content.isNull()) return;
                       PAlertPanel::showPanel(make<PanelMemberList>(sheet_, content, row), 960, 620,
                                              {.title = "", .background = "img_guid9_2"})
                           ->setTitle(sheet_->getBitmap("viewalliance/title"));
                     })});
}

// Each change of the checkbox starts from the full kept list and not from the rows on show, so
// clearing the tick brings back what the filter removed. Ticked, it keeps only alliances whose
// apply is 1.
void AllianceUI::filter() {
  if (!list_.isObject() || list_["alliance"].empty()) return;
  std::vector<ItemAllianceListData> rows(list_["alliance"].begin(), list_["alliance"].end());
  if (filter_->selected()) std::erase_if(rows, [](const ItemAllianceListData& row) { return row.apply != 1; });
  rows_->setData(std::move(rows));
}

void AllianceUI::openCreate() {
  // The price shown comes with the list answer, so the dialog makes no request of its own.
  const int cost = list_["cost"].toInt();
  const auto content =
      make<AlertCreateAlliance>(sheet_, cost, guard([this](const std::string& name) { create(name); }));
  const auto dialog = PAlertPanel::showSimplePanel("creatAlliance", content, 900, 575);
  dialog->setTitle(sheet_->getBitmap("create/title_create"));
  dialog->autoShow();
  createDialog_ = dialog;
}

void AllianceUI::create(const std::string& name) {
  // A name of blanks only is turned down before any request, and the dialog stays open for another
  // try.
  if (RTools::trim(name).empty()) return RAlert::floatMsg(Lan::t(kBlankNameText));
  // Captures the dialog weakly and nothing of the panel, so the player's new alliance and gold are
  // recorded even if the dialog has gone by the time the answer comes.
  const auto founded = [dialog = createDialog_](const Value& content) {
    if (dialog) dialog->close();
    UserDataManager& player = UserDataManager::getInstance();
    // Must be set before the message is shown, since its OK runs openMyAlliance, which picks the
    // screen by this id.
    player.alliance = content["result"].toInt();
    // This answer carries the new balance, so it replaces the stored gold; clearing a cooldown
    // instead subtracts the known price.
    player.updateSingle(UserDataManager::TYPE_GOLD, content["gold_balance"].toNumber());
    RAlert::show(Lan::t(kFoundedText, content["name"].toString(), content["gold_balance"].toString()),
                 {.onOk = openMyAlliance, .cancel = true});
  };
  server().sendData("AllianceService.newDo", {playerId(), name}, {.success = founded});
}
