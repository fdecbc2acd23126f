/*
 * Shows the automatic search's remaining time as an observer of HillDataManager, which calls
 * updateSec at each tick and so also decides whether the panel is visible. The panel keeps no time
 * of its own. Ending the search early takes two requests, one for the price and one for the
 * payment, with the player's consent between them. After the payment the shared countdown is set
 * to zero before the caller's callback runs.
 */
#include "view/scene/animalvalley/LfTopTimePanel.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "platform/display/Shape.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/HillDataManager.h"
#include "view/scene/animalvalley/alerts/AutoDiscoveryAlert.h"

namespace {

constexpr uint32_t kPriceText = 38004, kEndedText = 38005;
constexpr double kClockY = 40, kTapHeight = 80, kButtonGap = 10;
constexpr double kPlateMargin = 4, kPlateHeight = 40, kPlateAlpha = 0.45;

}  // namespace

LfTopTimePanel::LfTopTimePanel() : RSprite(true) {
  setVisible(false);
  const auto title = addPicture({}, AnimalValleyScene::getInstance().bigImages(), "autoUI/tips_countdown");
  // The clock stands on a plate of its own: on a narrow screen it reaches over a hill's building.
  add<Shape>(Rect{0, kClockY - kPlateMargin, title->width(), kPlateHeight}, 0, kPlateAlpha);
  clock_ = addAt<CBmpNumLoad>({0, kClockY}, "00:00:00", 1);
  // Centred under the title: a title 200 wide and a clock 120 wide put it at x = 40.
  clock_->setX((title->width() - clock_->width()) / 2);
  // A shape takes no tap of its own: the container around it does.
  const auto area = add<RSprite>(true);
  // Fully transparent, it reaches from the title's top down to 80, past the plate's lower edge at
  // 36 + 40 = 76, so title and clock are one tap target.
  area->add<Shape>(Rect{0, 0, title->width(), kTapHeight}, 0, 0);
  listen(area, Mouse::kClick, [] {
    if (const auto hill = HillDataManager::getInstance().autoData) AutoDiscoveryAlert::getInstance().showAlert(hill);
  });
  addAt<PSwfLoaderButton>({title->width() + kButtonGap, kClockY - kButtonGap},
                          StatePaths{"assets/images/button/btn_cd1.png", "assets/images/button/btn_cd2.png"}, [] {
                            // By the time this callback runs the record has 0 seconds left, so the
                            // dialog opens on the collecting step.
                            speedUp([] {
                              if (const auto hill = HillDataManager::getInstance().autoData) {
                                AutoDiscoveryAlert::getInstance().showAlert(hill);
                              }
                            });
                          });
  HillDataManager& hills = HillDataManager::getInstance();
  hills.addObservers(*this);
  // The next tick may be up to a second away, so a search already running fills the clock at once.
  if (hills.autoData && hills.autoData->find_auto_left >= 1) updateSec(hills.autoData->find_auto_left);
}

void LfTopTimePanel::updateSec(int secondsLeft) {
  // Zero hides the panel, and a later search shows it again through the same call.
  setVisible(secondsLeft > 0);
  if (clock_) clock_->update(RTools::secToClockStr(secondsLeft));
}

void LfTopTimePanel::speedUp(std::function<void()> finished) {
  // With no hill searched nothing is sent, and `finished` is not called.
  const auto hill = HillDataManager::getInstance().autoData;
  if (!hill) return;
  RCircleLoading::showAlpha();
  // This request only fetches the price; the one that ends the search goes out from the alert's
  // callback.
  PHPServer::getInstance().sendData(SERVICE_CONFIRM_CANCEL_CD, {playerId(), hill->hill_id},
                                    {.success =
                                         [finished](const Value& content) {
                                           RCircleLoading::close();
                                           RAlert::showGold(
                                               Lan::t(kPriceText), content["need_gold"].toInt(),
                                               [finished] {
                                                 // Read afresh, as the search may have been collected
                                                 // or the records rebuilt while the player was
                                                 // deciding; with no search left, nothing is sent.
                                                 const auto running = HillDataManager::getInstance().autoData;
                                                 if (!running) return;
                                                 RCircleLoading::send(SERVICE_CANCEL_CD, {playerId(), running->hill_id},
                                                                      {.success = [finished](const Value& answer) {
                                                                        // The balance is taken from the answer instead of
                                                                        // subtracting the price here, so the client shows
                                                                        // the server's figure.
                                                                        UserDataManager::getInstance().updateSingle(
                                                                            UserDataManager::TYPE_GOLD,
                                                                            answer["gold_balance"].toNumber());
                                                                        RAlert::floatMsg(Lan::t(kEndedText));
                                                                        // Must precede `finished`: the callbacks read
                                                                        // autoData, and stepFor gives 3 only once
                                                                        // find_auto_left is 0.
                                                                        HillDataManager::getInstance().resetCount(0);
                                                                        finished();
                                                                      }});
                                               },
                                               kRememberKey);
                                         },
                                     .noticeError = RCircleLoading::close});
}

void LfTopTimePanel::dispose() {
  // The manager holds plain pointers, so a panel that stayed on its list would be called after its
  // destruction.
  HillDataManager::getInstance().removeObservers(*this);
  RSprite::dispose();
  clock_ = nullptr;
}
