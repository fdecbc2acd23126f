/*
 * Runs the month card window on one shared instance. `show` loads the sheet, `build` opens the
 * dialog and asks for the card's state, and each answer passes through `callBack`, which updates
 * `info` and lets `autoChangePanel` swap the view. The views read the sheet and `info` from this
 * instance and send their buttons' actions back to it. `dispose` resets the state so that the
 * instance can be shown again.
 */
#include "view/ui/yueka/Yueka.h"

#include "core/ColorManager.h"
#include "model/UserDataManager.h"
#include "sdk/topUp/BuyGold.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "ui/sheet/DialogSheet.h"
#include "view/ui/yueka/YuekaAwardUI.h"
#include "view/ui/yueka/YuekaNotUI.h"
#include "view/ui/yueka/YuekaYesUI.h"

namespace {

constexpr char kSheet[] = "assets/images/game/yueka/yueka";
constexpr int kWidth = 925, kHeight = 590;
constexpr Point kGoldAt{40, 30};
constexpr Point kLeftAt{20, 80};
constexpr Point kRightAt{640, 80};

}  // namespace

Yueka& Yueka::getInstance() { return singleton<Yueka>(); }

std::string Yueka::kindOf(const InfoYueka& info) {
  // Days left outrank the activation flag: 5 days with the flag at 0 still show the award view.
  if (info.left_day > 0) return TYPE_AWARD;
  return info.is_activated == 1 ? TYPE_ACTIVATE : TYPE_NO_ACTIVATE;
}

Yueka::Yueka() : RSprite(true) {}

void Yueka::show() {
  // The sheet doubles as the mark of an open window: it is set from the start of loading until
  // `dispose`, so a second call does nothing.
  if (sheet_) return;
  RCircleLoading::show();
  sheet_ = DialogSheet::open(*this, kSheet, [this] { build(); });
}

void Yueka::build() {
  RCircleLoading::close();
  addAt<RUserAssetsTF>(kGoldAt, UserDataManager::TYPE_GOLD, ColorManager::TXT_COLOR_BLACK);
  addPicture(kLeftAt, sheet_, "左");
  addPicture(kRightAt, sheet_, "右");
  listen(UserDataManager::getInstance(), BuyGold::EVENT_SHOW_BUYGOLD, [this] { close(); });
  const auto dialog = PAlertPanel::showSimplePanel("yueka", this, kWidth, kHeight);
  dialog->setTitle(sheet_->getBitmap("标题"));
  dialog->autoShow();
  dialog_ = dialog;
  send(SERVER_GET_INFO);
}

void Yueka::send(const char* request) {
  // Once the window has closed, as it may beneath the expiry notice, its answer would redraw it from a freed sheet.
  if (!sheet_) return;
  // The `string_view` makes this a comparison of text; two plain pointers would compare addresses.
  request == std::string_view(SERVER_GET_INFO) ? RCircleLoading::show() : RCircleLoading::showAlpha();
  PHPServer::getInstance().sendData(
      request, {playerId()},
      {.success = guard([this](const std::string& type, const Value& content) { callBack(type, content); }),
       .noticeError = RCircleLoading::close});
}

void Yueka::callBack(const std::string& type, const Value& content) {
  RCircleLoading::close();
  if (type == SERVER_GET_INFO) {
    info = InfoYueka(content);
    UserDataManager& player = UserDataManager::getInstance();
    if (info.left_day > 0 && player.month_card == 0) player.month_card = 1;
  } else if (type == SERVER_ACTIVITE) {
    // The flag is set from the request's type alone; the days and the gold keep their last values.
    info.is_activated = 1;
  } else if (type == SERVER_UNACTIVITE) {
    info.is_activated = 0;
  }
  autoChangePanel();
}

void Yueka::autoChangePanel() {
  const std::string kind = kindOf(info);
  // The same kind keeps its view and its figures, which is why the award view redraws itself after
  // a claim.
  if (kind == kind_) return;
  if (view_) view_->dispose();
  kind_ = kind;
  if (kind == TYPE_AWARD) {
    view_ = add<YuekaAwardUI>();
  } else if (kind == TYPE_ACTIVATE) {
    view_ = add<YuekaYesUI>();
  } else {
    view_ = add<YuekaNotUI>();
  }
}

void Yueka::toBuyGold() {
  BuyGold::open();
  close();
}

void Yueka::toBuyYueka() { send(SERVER_ACTIVITE); }

void Yueka::toNotBuyYueka() { send(SERVER_UNACTIVITE); }

void Yueka::close() {
  if (const auto dialog = dialog_.lock()) {
    dialog->close();
  } else {
    // Without a dialog, as while the sheet is loading, the window has to end itself.
    dispose();
  }
}

void Yueka::dispose() {
  RSprite::dispose();
  sheet_ = nullptr;
  view_ = nullptr;
  // Left uncleared, the old kind could equal that of the first answer after reopening, and no view
  // would be built.
  kind_.clear();
  info = {};
}
