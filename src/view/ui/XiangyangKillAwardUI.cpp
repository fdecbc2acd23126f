/*
 * Asks the server for the state of the bidding and lets the answer decide whether the panel is
 * built at all. onShow() sends the request, answer() stores the reply and chooses a path, and
 * build() lays out the open bidding once the sheet has loaded. The stored answer_ is shared state:
 * build() reads the time and spoils from it, and the merit is kept up to date in it.
 */
#include "view/ui/XiangyangKillAwardUI.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/xiangyangkillaward/AwardItem.h"
#include "view/ui/xiangyangkillaward/BiddingResult.h"
#include "view/ui/xiangyangkillaward/ExploitShow.h"
#include "view/ui/xiangyangkillaward/TimeShow.h"

using namespace xiangyangkillaward;

namespace {

constexpr char kSheet[] = "assets/images/ui/xiangyangkill/buyAward";
constexpr char kBackground[] = "assets/images/ui/xiangyangkill/bgui.swf";
constexpr char kEmpty[] = "assets/images/ui/xiangyangkill/bg_jb.swf";
constexpr char kEmpty2[] = "assets/images/ui/xiangyangkill/bg_jb2.swf";
constexpr int kOpen = 1, kOver = 0, kNotYet = -1;
constexpr double kTitleY = 22;
constexpr Point kTimeAt{60, 90};
constexpr double kMeritRight = 900;
constexpr double kMeritY = 90;
constexpr Point kGridAt{54, 136};
// Three columns of 286 make the page 858 wide, and two rows of 236 make it 472 high; a change to
// the cells must be carried into the page size.
constexpr PageLayout kGrid{3, 2, {286, 236}, {858, 472}};
constexpr Point kEmptyAt{180, 200};
constexpr Point kEmpty2At{180, 330};
constexpr Point kMarkAt{150, 210};
constexpr int kTextOver = 44008;

}  // namespace

XiangyangKillAwardUI::XiangyangKillAwardUI() = default;

// Defined here, where the includes complete the types that the header only declares.
XiangyangKillAwardUI::~XiangyangKillAwardUI() = default;

void XiangyangKillAwardUI::onShow(const Value&) {
  PHPServer::getInstance().sendData(XiangyangService_inJingbiao, {playerId()},
                                    {.success = guard([this](const Value& content) { answer(content); })});
}

// A second way in for the same reply. It is taken only while the panel is shown and no answer is
// stored yet.
void XiangyangKillAwardUI::callBack(const std::string& command, const Value& content) {
  if (command == XiangyangService_inJingbiao && parent() && answer_.isNull()) answer(content);
}

void XiangyangKillAwardUI::answer(const Value& content) {
  // Stored before anything else, because build() runs later and reads it.
  answer_ = content;
  switch (content["state"].toInt()) {
    case kOpen:
      if (content["left_time"].toInt() > 0) {
        initUI();
        return loadSheet(kSheet, [this] { build(); });
      }
      // With no time left the frame is never built; the alert's button leads back to the alliance.
      if (content["left_time"].toInt() == 0) RAlert::show(Lan::t(kTextOver), {.onOk = backToAlliance});
      return;
    case kOver: make<BiddingResult>(content["top_info"]); return backToAlliance();
    case kNotYet: Screens::open(GameManager::XIANGYANGKILL); return backToAlliance();
    default: return;
  }
}

void XiangyangKillAwardUI::build() {
  addAt<PSwfBitmap>({}, kBackground);
  const auto title = addPicture({}, sheet_, "战利品竞标标题");
  // A title 300 wide lands at x 330.
  title->setPosition((size.width - title->width()) / 2, kTitleY);
  PAlertObject::keepTitlesClearOf(*title);  // A bid's or a raise's chooser, its ribbon over the bidding's name.
  time_ =
      addAt<TimeShow>(kTimeAt, sheet_, guard([] { RAlert::show(Lan::t(kTextOver), {.onOk = Screens::closePanel}); }));
  time_->update(answer_["left_time"].toInt());
  merit_ = add<ExploitShow>(sheet_);
  merit_->setY(kMeritY);
  merit_->setX(kMeritRight);
  merit_->update(gongxun());
  const Value& spoils = answer_["boss_award"];
  if (spoils.empty()) {
    addImage(kEmpty2At, kEmpty2);
    addImage(kEmptyAt, kEmpty);
    addPicture(kMarkAt, sheet_, "叹号");
  } else {
    grid_ = addAt<RPageMovePanel<AwardItem>>(kGridAt, kGrid);
    grid_->autoComple = true;
    grid_->setData(spoils.toList());
  }
  raiseButtons();
}

// Takes the new total, not the cost: 500 merit less a bid of 120 is passed as 380. The stored
// answer changes too, so gongxun() agrees with the display, which may not be built yet.
void XiangyangKillAwardUI::setGongxun(int merit) {
  answer_.set("gongxun", merit);
  if (merit_) merit_->update(merit);
}

// Leaves for the alliance screen instead of just closing the panel.
void XiangyangKillAwardUI::onBtnClose() { backToAlliance(); }

void XiangyangKillAwardUI::backToAlliance() {
  Screens::open(UserDataManager::getInstance().alliance > 0 ? GameManager::ALLIANCE_INFO_UI : GameManager::ALLIANCEUI);
}

void XiangyangKillAwardUI::dispose() {
  BasicUI::dispose();
  // Back to null, or callBack() would ignore the reply of the next opening.
  answer_ = Value();
  time_ = nullptr;
  merit_ = nullptr;
  grid_ = nullptr;
}
