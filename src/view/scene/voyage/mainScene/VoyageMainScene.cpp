/*
 * Runs the port as a singleton scene that is filled on show and emptied on dispose. onShow()
 * settles the city and any incoming link, then opens the image sheet, whose callback runs build().
 * build() creates the panels, which take their art from that sheet, and follows the link last.
 * Leaving goes through the server: askToLeave() sends the request, callBack() receives the answer,
 * and exitMessage() words the question.
 */
#include "view/scene/voyage/mainScene/VoyageMainScene.h"
#include "platform/data/Strings.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "ui/alert/AlertNoTipsManager.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/icon/TequanIcon.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/chat/MainChatBox.h"
#include "view/game/systemJump/InfoSystemJump.h"
#include "view/guide/GuideManager.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/VoyageCities.h"
#include "view/scene/voyage/mainScene/MainBotPanel.h"
#include "view/scene/voyage/mainScene/MainLfPanel.h"
#include "view/scene/voyage/mainScene/MainRtPanel.h"
#include "view/scene/voyage/mainScene/MainTopPanel.h"

namespace {

constexpr char kSheet[] = "assets/images/ui/voyage/main";
// A prefix: build() appends 1 for the first background and then the city id.
constexpr char kBackgrounds[] = "assets/images/ui/voyage/main_bgs/bg_";
constexpr char kHelp[] = "assets/images/ui/voyage/help.png";
constexpr int kHelpWidth = 880, kHelpHeight = 590;
constexpr Point kHelpPictureAt{0, 70};
constexpr double kCloseFromRight = 90;
constexpr Point kCloseArrowTip{8, 38};
constexpr int kSeaTradeGuide = 2033;  // Its steps in the port show once the port has loaded.
constexpr double kHelpFromRight = 170;
constexpr double kPrivilegeFromRight = 260;
constexpr double kPrivilegeScale = 0.7;
constexpr Point kLeftAt{20, 200};
// The ship and log stand below the way back's bubble, which the help and the privilege beside the close push down.
constexpr Point kRightFromRight{-130, 152};
constexpr int kLeaveText = 37057, kStillHeldText = 37058, kFreeAttemptsText = 37059;

// What a link into the voyage does once the port stands.
enum class JumpAction { kPanel, kLog, kGemMix };

// One link key and its action; panel is set only for kPanel, as the other actions call the right
// panel directly.
struct JumpLink {
  const char* key;
  JumpAction action;
  const char* panel = nullptr;
};

constexpr JumpLink kJumpLinks[] = {{"paoshang_shangdao", JumpAction::kPanel, VoyageScene::VOYAGE_SHANDAO_UI},
                                   {"paoshang_shangpiao", JumpAction::kPanel, VoyageScene::VOYAGE_EXCHANGE_UI},
                                   {"paoshang_xingshangbang", JumpAction::kPanel, VoyageScene::UI_VOYAGE_XINGSHANG},
                                   {"paoshang_chuanzhi", JumpAction::kPanel, VoyageScene::UI_VOYAGE_BOAT},
                                   {"paoshang_hanghaizhi", JumpAction::kLog},
                                   {"paoshang_shenshi", JumpAction::kGemMix}};

}  // namespace

VoyageMainScene::VoyageMainScene() = default;

VoyageMainScene::~VoyageMainScene() = default;

void VoyageMainScene::onShow(const Value& data) {
  // Opened by its key alone, outside the voyage, the port would have no voyage state: its clock would stand at its
  // first text and its counters at nothing, whatever the server keeps. The voyage asks for the state and shows the port
  // in its frame with it, or the sea while the ship sails.
  if (parent() != &VoyageScene::getInstance()) return Screens::open(GameManager::VOYAGE, data);
  // A city in the data wins and is written back to the login state, so that readers of to_city_id,
  // such as the sea map, agree with the port. Without one the city comes from the state, or is 0
  // when there is none, and only then is the data read as a link.
  const auto& state = LoginDataManger::getInstance().data();
  if (data.has("city")) {
    city_ = data["city"].toInt();
    if (state) state->to_city_id = city_;
  } else {
    city_ = state ? state->to_city_id : 0;
    jump_ = InfoSystemJump::fromData(data);
  }
  sheet_ = CBigImages::open(*this, kSheet, [this] { build(); });
}

void VoyageMainScene::build() {
  initBg(concat(kBackgrounds, 1), {.stretchHeight = true});
  // Shifted back by the game's offset, so that the children can be placed by the shown stage's own
  // width and height.
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const double right = StageArea::shown().width;
  top_ = view_->add<MainTopPanel>();
  left_ = view_->addAt<MainLfPanel>(kLeftAt);
  // Made detached, so that the gem button's visibility is settled before the panel joins the view.
  right_ = make<MainRtPanel>();
  right_->validateGemmixOpen(city_);
  view_->addChild(right_, {right + kRightFromRight.x, kRightFromRight.y});
  bottom_ = view_->add<MainBotPanel>();
  const auto close = view_->addAt<PSwfLoaderButton>(
      {right - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up", "assets/images/button/btn_close2_up"}, [this] { askToLeave(); });
  GuideManager::getInstance().registerWayBack(close, kCloseArrowTip, kSeaTradeGuide);
  view_->addAt<PSwfLoaderButton>(
      {right - kHelpFromRight, 0}, StatePaths{"assets/images/button/btn_help_up", "assets/images/button/btn_help_down"},
      [] { make<HelpAlert>(kHelp, kHelpWidth, kHelpHeight, kHelpPictureAt.x, kHelpPictureAt.y); });
  MainChatBox::getInstance().setShown(true);

  const auto& state = LoginDataManger::getInstance().data();
  drawPrivilege(state && state->tequan);
  top_->bindData(city_);
  // An unknown city, such as 0 when there is no state, keeps the first background.
  if (VoyageCities::known(city_)) updateBG(concat(kBackgrounds, city_));
  top_->addGuide();
  // Has to come last: a link may use right_ and its gem type, and what it opens belongs over the
  // finished port.
  followJump();
}

// Creates the icon on the first call and only updates it on later ones. The parent check keeps a
// repeated call from adding it twice. The icon takes the opposite of open as its second argument.
void VoyageMainScene::drawPrivilege(bool open) {
  if (!privilege_) {
    privilege_ = make<TequanIcon>(kPrivilege, !open);
    privilege_->setScale(kPrivilegeScale);
  }
  privilege_->update(kPrivilege, !open);
  if (!privilege_->parent()) view_->addChild(privilege_, {StageArea::shown().width - kPrivilegeFromRight, 0});
}

// Ignores other privileges, and any change that comes before build() has made the view or after
// dispose(). The state is changed before the icon is redrawn, so both agree even before any fresh
// data arrives.
void VoyageMainScene::openTequan(bool open, int id) {
  if (!view_ || id != kPrivilege) return;
  LoginDataManger& holder = LoginDataManger::getInstance();
  if (const auto& state = holder.data()) state->tequan = open;
  drawPrivilege(open);
  if (open && holder.data()) holder.getPHPData();
}

// Takes the link out of the field before acting, so that it is followed once. A key missing from
// the table does nothing.
void VoyageMainScene::followJump() {
  const auto jump = std::move(jump_);
  if (!jump) return;
  const auto link = std::ranges::find_if(kJumpLinks, [&jump](const JumpLink& each) { return jump->key == each.key; });
  if (link == std::end(kJumpLinks)) return;
  switch (link->action) {
    case JumpAction::kPanel: return VoyageScene::getInstance().SwitchUI(link->panel);
    case JumpAction::kLog: return right_->openLog();
    case JumpAction::kGemMix: return right_->openGemMix();
  }
}

// Starts with the leave question and adds up to two notes. Tickets and goods share one note, so
// holding both does not repeat it. With have_ticket 0, have_goods 3 and have_sd_free_num 2, the
// message is the question, the held note and the note with the number 2.
std::string VoyageMainScene::exitMessage(const Value& result) {
  std::string message = Lan::t(kLeaveText);
  if (result["have_ticket"].toNumber() > 0 || result["have_goods"].toNumber() > 0) message += Lan::t(kStillHeldText);
  if (const int free = result["have_sd_free_num"].toInt(); free > 0) message += Lan::t(kFreeAttemptsText, free);
  return message;
}

void VoyageMainScene::askToLeave() {
  RCircleLoading::send(EXIT_CONFIRM, {playerId()},
                       {.success = guard([this](const Value& content) { callBack(EXIT_CONFIRM, content); })});
}

void VoyageMainScene::callBack(const std::string& command, const Value& content) {
  // The answer can arrive after the port was disposed; view_ is null by then and no question is
  // shown.
  if (command != EXIT_CONFIRM || !view_) return;
  // Only OK is remembered: a remembered Cancel would leave the port without a way out for the rest of the run.
  RAlert::show(exitMessage(content["result"]), {.onOk = [] { Screens::open(GameManager::HOUSHAN); },
                                                .cancel = true,
                                                .onCancel = [] { AlertNoTipsManager::me().forgetKey(CLOSE_KEY); },
                                                .key = CLOSE_KEY});
}

// Hands the same dialog back, so that a caller can wrap the call that opens it. A null dialog, or
// a port without its top panel, passes through unchanged.
const Ref<PAlertPanel>& VoyageMainScene::restBelowTop(const Ref<PAlertPanel>& dialog) const {
  if (DisplayObject* plate = top_ ? top_->plateAbove() : nullptr; dialog && plate) dialog->restBelow(*plate);
  return dialog;
}

// The singleton outlives its display, so each field returns to its starting value for the next
// onShow(). A link or city left over would otherwise carry into it.
void VoyageMainScene::dispose() {
  PAlertObject::manager().clearAll();
  BasicScene::dispose();
  sheet_ = nullptr;
  view_ = nullptr;
  top_ = nullptr;
  left_ = nullptr;
  right_ = nullptr;
  bottom_ = nullptr;
  privilege_ = nullptr;
  jump_ = nullptr;
  city_ = 0;
}
