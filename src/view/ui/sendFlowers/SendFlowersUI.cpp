/*
 * Shows the flower window and keeps the flower counts for the dialogs opened from it. `onShow`
 * loads the sheet, `build` lays out the parts, and only then is the information requested.
 * `applyInfo` spreads the answer over the total, the ranking, the tree, the counts and the
 * countdown; a claimed reward, or a countdown that runs out, leads to a new request. `built_`
 * tells whether the parts exist, so that an answer arriving without a window still updates the
 * counts.
 */
#include "view/ui/sendFlowers/SendFlowersUI.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/CAwardShow.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/chat/RollShow.h"
#include "view/ui/sendFlowers/GiftPanel.h"
#include "view/ui/sendFlowers/SendFlowersLog.h"
#include "view/ui/sendFlowers/SendFlowersPanel.h"
#include "view/ui/sendFlowers/TopPanel.h"

namespace {

constexpr char kGetInfo[] = "FlowerService.getInfo";
constexpr char kTreeAward[] = "FlowerService.treeAward";
constexpr char kReceiveAward[] = "FlowerService.receiveAward";

constexpr uint32_t kTimeLeft = 41271, kPeriodOver = 41272;
constexpr uint32_t kBlessColor = 0x10FEC4;
constexpr uint32_t kTimeColor = 0xE60000;
constexpr char kHelp[] = "assets/images/ui/sendFlowers/help.png";

constexpr Point kTimeAt{24, 22};
constexpr Point kTotalAt{24, 62};
constexpr Size kTotalStrip{270, 35};
constexpr Point kTreeAt{230, 106};
constexpr Point kGiveAt{30, 500};
constexpr Point kLogAt{40, 410};
constexpr Point kRankingAt{485, 50};
constexpr Point kCloseAt{885, 4};
constexpr Point kHelpAt{815, 4};

// Finds the instance when the answer comes, so a request can take this as its callback without
// holding on to the window.
void applyInfo(const Value& data) { SendFlowersUI::getInstance().applyInfo(data); }

// A reward that the player has claimed is theirs even if the window has closed; the refresh then only keeps counts.
void showClaimed(const Value& content) {
  CAwardShow::show(content["drop_info"]);
  PHPServer::getInstance().sendData(kGetInfo, {playerId()}, {.success = applyInfo});
}

}  // namespace

// An unknown kind counts as zero, which `SendFlowersPanel::give` treats as having none left.
int SendFlowersUI::flowerNum(int kind) const {
  switch (kind) {
    case 1: return flower_1_num;
    case 2: return flower_2_num;
    case 3: return flower_3_num;
    default: return 0;
  }
}

void SendFlowersUI::onShow(const Value&) {
  RollShow::getInstance().setIsShow(true);
  initUI(false);
  loadSheet("assets/images/ui/sendFlowers/1", [this] { build(); });
}

void SendFlowersUI::build() {
  addImage({}, "assets/images/ui/sendFlowers/bg.png");
  btn_close->setPosition(kCloseAt);
  updateBtnCloseURL("assets/images/button/tips_close_1", "assets/images/button/tips_close_2", "");
  btn_help->setPosition(kHelpAt);
  updateBtnHelpURL("assets/images/button/btn_help_1_up", "assets/images/button/btn_help_1_down", "");
  setOpenHelp(true, [] { make<HelpAlert>(kHelp, 750, 395, 0, 70); });
  title_ = addPicture({}, sheet_, "tittle");
  title_->centerOn({size.width / 2, 30});
  PAlertObject::keepTitlesClearOf(*title_);  // The offer to use a gift item, and any other dialog over the window.
  addTotal();

  tree_ = addAt<GiftPanel>(kTreeAt, sheet_, [](int tier) { claimTier(tier); });
  addAt<PBmpButton>(kGiveAt, sheet_, "sendBtn_", [this] { showPanel(kGive); });
  addPicture(kLogAt, sheet_, "bg");
  addAt<PBmpButton>(kLogAt + Point(10, 6), sheet_, "sendLog_", [this] { showPanel(kLog); });
  ranking_ = addAt<TopPanel>(kRankingAt, true);
  ranking_->initPanel(sheet_, [] { receiveAward(); });
  // The red line stands on the dark hills: the pale glow lifts it off them and keeps its colour.
  timeTxt = addLabel(kTimeAt, Lan::t(kTimeLeft, "00:00:00"),
                     {.color = kTimeColor, .size = 22, .outline = RFilter::GLOW_PALE});
  raiseButtons();
  // Set once the parts exist and before the request, so that its answer finds them ready to be
  // filled.
  built_ = true;
  initUiData();
}

void SendFlowersUI::addTotal() {
  const auto strip =
      addAt<Bitmap>(kTotalAt, RTools::getGrid9BitmapData(sheet_->getBitmapData("num_bg"), kTotalStrip.width,
                                                         kTotalStrip.height, {15, 15, 15, 15}));
  const auto label = addPicture(kTotalAt + Point(10, 0), sheet_, "num");
  // Centres the caption on the strip of height 35: a caption 25 high is moved down by 5, to y =
  // 67.
  label->setY(kTotalAt.y + (kTotalStrip.height - label->height()) / 2);
  total_ = addLabel({label->bounds().right() + 10, kTotalAt.y + 2}, "0",
                    {.color = kBlessColor, .size = 26, .outline = RFilter::BORDER_BLACK});
  (void)strip;
}

// `::applyInfo` is the free function above; without the colons the name would mean the member.
void SendFlowersUI::initUiData() {
  RCircleLoading::show();
  // Closed whatever the outcome: a refusal or a lost call is reported at once, and the spinner stood over that report,
  // taking its taps, until its own time ran out.
  PHPServer::getInstance().sendData(kGetInfo, {playerId()}, {.success = ::applyInfo, .ended = RCircleLoading::close});
}

// The spinner closes for an answer of any type, but only the window's information is applied.
void SendFlowersUI::callBack(const std::string& type, const Value& data) {
  RCircleLoading::close();
  if (type == kGetInfo) applyInfo(data);
}

void SendFlowersUI::applyInfo(const Value& data) {
  if (built_) {
    total_->setText(data["all_bless"].toString());
    ranking_->updateData(data);
    tree_->update(data["tree_status"]);
  }
  // Stands outside the check because the give dialog needs the counts even when the window is not
  // shown.
  updateNum(data["user_info"]);
  if (built_) startCountdown(data["last_time"].toInt());
}

void SendFlowersUI::startCountdown(int seconds) {
  // Each answer starts the countdown anew; without this, the earlier timer would go on writing to
  // the same label.
  countdown_.cancel();
  // No new request is made here: if the server kept answering zero, one request would follow
  // another without end.
  if (seconds <= 0) {
    timeTxt->setHtml(Lan::t(kPeriodOver));
    return;
  }
  timeTxt->setHtml(Lan::t(kTimeLeft, RTools::secToClockStr(seconds)));
  auto left = std::make_shared<int>(seconds);
  countdown_ = every(
      1s,
      [this, left] {
        // Counts down before it shows: from 3 the label reads 3 at once, then 2 and 1, and the
        // third tick ends the period and asks for the new information.
        if (--*left > 0) {
          timeTxt->setHtml(Lan::t(kTimeLeft, RTools::secToClockStr(*left)));
          return;
        }
        timeTxt->setHtml(Lan::t(kPeriodOver));
        initUiData();
      },
      seconds);
}

void SendFlowersUI::updateNum(const Value& record, bool isUpdate) {
  flower_1_num = record["flower_1_num"].toInt();
  flower_2_num = record["flower_2_num"].toInt();
  flower_3_num = record["flower_3_num"].toInt();
  flower_1_use_num = record["flower_1_buy_times_balance"].toInt();
  flower_1_use_total = record["flower_1_buy_max_times"].toInt();
  if (const auto dialog = sendFlowersPanel.lock(); dialog && isUpdate) dialog->updateNum();
}

void SendFlowersUI::showPanel(int type, const std::string& value) {
  if (type == kGive) {
    // Closed before the weak reference is overwritten, as the old panel could not be reached
    // through it afterwards. The log below is handled the same way, and any other `type` does
    // nothing.
    if (const auto open = sendFlowersPanel.lock()) open->closeFun();
    sendFlowersPanel = make<SendFlowersPanel>(value);
  } else if (type == kLog) {
    if (const auto open = log_.lock()) open->closeFun();
    log_ = make<SendFlowersLog>(true);
  }
}

// Static, like `receiveAward`: the answer goes to `showClaimed`, which needs no open window.
void SendFlowersUI::claimTier(int tier) {
  RCircleLoading::send(kTreeAward, {playerId(), tier}, {.success = showClaimed});
}

void SendFlowersUI::receiveAward() { RCircleLoading::send(kReceiveAward, {playerId()}, {.success = showClaimed}); }

void SendFlowersUI::closeFun() { Screens::closePanel(); }

// While the window is not shown `title_` is null, and the dialog keeps its own place.
void SendFlowersUI::restBelowTitle(const Ref<PAlertPanel>& dialog) const {
  if (dialog && title_) dialog->restBelow(*title_);
}

void SendFlowersUI::restBelowRanking(const Ref<PAlertPanel>& dialog) const {
  if (dialog && ranking_ && ranking_->heading()) dialog->restBelow(*ranking_->heading());
}

// The single instance outlives each showing of the window, so its state is put back by hand. The
// countdown is cancelled before `timeTxt` is cleared, because a later tick would write to it. With
// `built_` false, a late answer leaves the cleared parts alone.
void SendFlowersUI::dispose() {
  if (const auto open = sendFlowersPanel.lock()) open->closeFun();
  if (const auto open = log_.lock()) open->closeFun();
  countdown_.cancel();
  BasicUI::dispose();
  built_ = false;
  total_ = nullptr;
  title_ = nullptr;
  tree_ = nullptr;
  ranking_ = nullptr;
  timeTxt = nullptr;
  // A give dialog opened after this fetches the counts itself before it shows them.
  flower_1_num = flower_2_num = flower_3_num = flower_1_use_num = flower_1_use_total = 0;
}
