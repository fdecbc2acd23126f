/*
 * Stacks three buttons at a fixed gap: one switches to a voyage panel, the others call openLog()
 * and openGemMix(). VoyageMainScene calls those two methods as well when a link leads straight to
 * them. validateGemmixOpen() has to run for the current city first, since it sets both the gem
 * button's visibility and the type that openGemMix() passes on.
 */
#include "view/scene/voyage/mainScene/MainRtPanel.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "model/rtools/Lookups.h"
#include "ui/button/PBmpButton.h"
#include "ui/message/RCircleLoading.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/ShipingLogData.h"
#include "view/scene/voyage/mainScene/LogAlert1.h"
#include "view/scene/voyage/mainScene/LogAlert2.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

constexpr char kSeawayLog[] = "ShippingService.showSeawayLog";
constexpr double kGap = 100;

}  // namespace

MainRtPanel::MainRtPanel() : RSprite(true) {
  const auto& sheet = VoyageMainScene::getInstance().bigImages();
  addAt<PBmpButton>({0, 0}, sheet, "btn_boat",
                    [] { VoyageScene::getInstance().SwitchUI(VoyageScene::UI_VOYAGE_BOAT); });
  log_ = addAt<PBmpButton>({0, kGap}, sheet, "btn_log", [this] { openLog(); });
  gemMix_ = addAt<PBmpButton>({0, 2 * kGap}, sheet, "btn_gemmix", [this] { openGemMix(); });
}

void MainRtPanel::validateGemmixOpen(int cityId) {
  // Kept even when the button is hidden. A type of 0 or less hides the button whatever the
  // feature's state.
  gemType_ = LoginDataManger::getInstance().getCityGemOpenType(cityId);
  gemMix_->setVisible(RTools::systemModeIsOpen(kGodStoneFeature) && gemType_ > 0);
}

void MainRtPanel::openGemMix() const {
  Screens::open(GameManager::GOD_STONE_FUSE, Value::object({{"type", gemType_}}));
}

void MainRtPanel::openLog() {
  RCircleLoading::send(kSeawayLog, {playerId()}, {.success = guard([](const Value& content) {
                                                    const Value& info = content["result"]["info"];
                                                    // Null and an empty list both mean that there is
                                                    // nothing to list, so the plain alert is shown. Any
                                                    // other value is wrapped for LogAlert1.
                                                    if (info.isNull() || (info.isList() && info.empty())) {
                                                      make<LogAlert2>();
                                                    } else {
                                                      make<LogAlert1>(make<ShipingLogData>(info));
                                                    }
                                                  })});
}

void MainRtPanel::dispose() {
  RSprite::dispose();
  log_ = nullptr;
  gemMix_ = nullptr;
}
