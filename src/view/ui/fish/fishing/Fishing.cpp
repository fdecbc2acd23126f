/*
 * Runs the rounds of the fishing pond by passing control between the control strip, the river and
 * the server. A cast hides the buttons, asks the server to begin and lets the river play; a caught
 * fish sends a second request, and the catch dialog ends the round through initFish. The net plays
 * its animation first and then needs one request. Replies book silver outside the guarded
 * callbacks and touch the view inside them, so a reply that arrives after the pond has closed
 * still counts. The river's data is shared through FishUI, so updateNumbers has to follow each
 * change to it.
 */
#include "view/ui/fish/fishing/Fishing.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "core/sound/SoundManager.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "server/PHPServer.h"
#include "server/ServerPorts.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/award/CAwardShow.h"
#include "view/ui/fish/FishUI.h"
#include "view/ui/fish/InfoFishRiver.h"
#include "view/ui/fish/fishing/FishActive.h"
#include "view/ui/fish/fishing/FishAlert2.h"
#include "view/ui/fish/fishing/FishedMsg.h"
#include "view/ui/fish/fishing/FishingBottom.h"
#include "view/ui/fish/fishing/FishingPanel.h"

namespace {

constexpr int kHonorText = 31065;
constexpr int kNoNetText = 31122;
constexpr int kNetAwardText = 31121;
constexpr int kActivityAwardText = 31012;
constexpr char kPrivilegeStore[] = "dadian";

std::optional<InfoFishRiver>& river() { return FishUI::getInstance().infoPanel(); }

// A round's request: a refusal or a transport fault ends the round, and the central handling still reports it.
CallHandlers roundHandlers(SuccessHandler success, std::function<void()> roundOver) {
  return {.success = std::move(success),
          .noticeError = [roundOver] { roundOver(); },
          .systemError =
              [roundOver] {
                // This dialog does not depend on the pond's view, while the callers pass a guarded
                // roundOver that does.
                ServerPorts::showForcedDialog(Lan::t(Lan::kNetworkError), nullptr);
                roundOver();
              }};
}

// The cost is booked as a negative addition: a cost_silver of 300 adds -300. It uses only the user
// data, so it can run without the pond.
void spendSilver(const Value& content) {
  UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_SILVER, -content["cost_silver"].toNumber());
}

}  // namespace

Fishing::Fishing() : RSprite(true) {
  // Without river data the scene falls back to 1. A fish pulled out leads to caught, one that
  // escapes goes straight to initFish.
  river_ = add<FishingPanel>(river() ? river()->fish_icon : 1, [this] { caught(); }, [this] { initFish(); });
  bottom_ = add<FishingBottom>();
  listen(bottom_, FishingBottom::EVENT_FISHING, [this] { cast(); });
  listen(bottom_, FishingBottom::EVENT_WANG, [this] { net(); });
  active_ = addAt<FishActive>({110, 110});
  // The dialog's content is made but not added as a child. Its callback ends the round once the
  // dialog is fully shown, so the buttons are back behind it before it closes.
  alert_ = make<FishAlert2>([this] { initFish(); });
  log_ = addAt<FishedMsg>({10, 300});
  updateNumbers();
  SoundManager::getInstance().playBackSound("fishing");
}

void Fishing::dispose() {
  // The content's own dispose only detaches it, so dispose2 has to free it here. Clearing the
  // reference afterwards keeps a repeated dispose from freeing it twice.
  if (alert_) alert_->dispose2();
  RSprite::dispose();
  alert_ = nullptr;
}

void Fishing::updateNumbers() {
  bottom_->update();
  active_->update();
}

void Fishing::setOpenBarBoxTips(const Value& table) {
  // The tips are set for all three boxes or for none: a missing key or an empty drop list leaves
  // them as they were.
  if (!table.isObject() || !table.has("100") || !table.has("200") || !table.has("500")) return;
  DropList firsts;
  // The order of the keys is the order of the boxes, since BoxOpenTips receives a plain list
  // without the thresholds.
  for (const char* key : {"100", "200", "500"}) {
    const DropList drops(table[key]);
    if (drops.empty()) return;
    firsts.push_back(drops.front());
  }
  active_->BoxOpenTips(firsts);
}

void Fishing::initFish() {
  bottom_->setBtnVisible(true);
  river_->initFish();
}

// A round's request: whatever goes wrong, the round ends and the buttons come back. Paid for and caught is booked even
// when the pond has closed meanwhile; only the drawing is dropped.
void Fishing::cast() {
  // Hidden before the request goes out, so that no second round can be started while this one
  // runs; initFish shows them again.
  bottom_->setBtnVisible(false);
  const auto begin = guard([this](const Value& content) {
    river()->role.physical -= content["cost_fish_physical"].toInt();
    // The throw uses the place in the reply, not the random one sent with the request.
    river_->begin(content["place"].toInt());
    updateNumbers();
  });
  const auto roundOver = guard([this] { fishError(); });
  PHPServer::getInstance().sendData(FishUI::SERVICE_BEGIN_FISH, {playerId(), RTools::random(1, 3)},
                                    roundHandlers(
                                        [begin](const Value& content) {
                                          // Silver is booked before the guarded part and so does
                                          // not depend on the view; stamina belongs to the river's
                                          // data and is taken inside it.
                                          spendSilver(content);
                                          begin(content);
                                        },
                                        roundOver));
}

void Fishing::caught() {
  const auto show = guard([this](const Value& content) {
    // The role is refreshed before the numbers are drawn from it. The dialog then credits the
    // awards itself, so they must not be credited here as well.
    river()->role.update(content["info"]);
    updateNumbers();
    alert_->show(content);
    log_->addMsg(content["fish_id"].toInt());
  });
  const auto roundOver = guard([this] { fishError(); });
  // The catch is the player's even when the pond has closed meanwhile: the dialog that credits it is gone then.
  const Lifetime pond = lifetime();
  PHPServer::getInstance().sendData(FishUI::SERVICE_DONE_FISH, {playerId(), 1},
                                    roundHandlers(
                                        [show, pond](const Value& content) {
                                          // With the pond gone the guarded part would do nothing,
                                          // so the awards are credited directly and the dialog is
                                          // skipped.
                                          if (!pond.alive())
                                            return AwardDropPanel::showAward(DropList(content["fish_award"]));
                                          show(content);
                                        },
                                        roundOver));
}

void Fishing::net() {
  // Without river data the privilege counts as missing. The buttons are still visible at this
  // point, so returning needs no reset.
  if (!river() || river()->has_tequan == 0) {
    RAlert::show(Lan::t(kNoNetText),
                 {.onOk = [] { Screens::open(kPrivilegeStore, Value::object({{"openTequanID", kNetPrivilege}})); },
                  .cancel = true});
    return;
  }
  bottom_->setBtnVisible(false);
  // The request waits for the end of the animation; a net whose picture failed to load reports its
  // end too, so the round goes on.
  river_->saWang([this] { netDone(); });
}

void Fishing::netDone() {
  const auto show = guard([this](const Value& content) {
    river()->role.update(content["info"]);
    updateNumbers();
    // The keys of fish_info are the fish ids. Each adds a line, so with five keys only the last
    // three remain in the log.
    for (const std::string& id : content["fish_info"].keys()) log_->addMsg(Value(id).toInt());
    RAlert::floatMsgArray({Lan::t(kHonorText, content["add_honor"].toString())});
    // No catch dialog opens for the net, so the round is ended here.
    initFish();
  });
  const auto roundOver = guard([this] { fishError(); });
  PHPServer::getInstance().sendData(FishUI::SERVICE_AUTO_FISH, {playerId()},
                                    roundHandlers(
                                        [show](const Value& content) {
                                          spendSilver(content);
                                          // Both award displays come before the guarded part, so
                                          // they appear even when the pond has closed during the
                                          // request.
                                          CAwardShow::show(DropList(content["fish_award"]),
                                                           {.txt = Lan::t(kNetAwardText)});
                                          if (DropList active(content["fish_active_award"]); !active.empty()) {
                                            CAwardShow::show(active, {.txt = Lan::t(kActivityAwardText)});
                                          }
                                          show(content);
                                        },
                                        roundOver));
}
