/*
 * Builds the port's lower controls in one pass, placing everything from the shown stage size. Two
 * counters hang from the strip's top edge, a centred pair of buttons floats above it, and the sail
 * button is measured from the stage's lower right corner. Each button first reports its guide
 * point as done and then hands over to VoyageScene.
 */
#include "view/scene/voyage/mainScene/MainBotPanel.h"

#include "core/StageArea.h"
#include "ui/button/PBmpButton.h"
#include "view/guide/GuideManager.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/com/ComHangHaiLing.h"
#include "view/scene/voyage/com/ComZaiZhong.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

constexpr int kGuide = 2033;
constexpr int kMarketPoint = 203304, kSailPoint = 203309, kTavernPoint = 203312;
constexpr double kStripHeight = 70;
constexpr Point kLoadAt{90, 20};
constexpr Point kTokensAt{330, 20};
constexpr double kTradeFromTavern = 240;
constexpr double kGroupWidth = 420;
constexpr double kGroupAboveStrip = 150;
constexpr Point kSailFromRight{-200, -190};

}  // namespace

MainBotPanel::MainBotPanel() : RSprite(true) {
  const auto& sheet = VoyageMainScene::getInstance().bigImages();
  const Size stage = StageArea::shown();
  // The y of the strip's top edge. On a stage 640 high it is 570, which puts the counters at 590
  // and the button pair at 420.
  const double strip = stage.height - kStripHeight;
  addAt<ComZaiZhong>({kLoadAt.x, strip + kLoadAt.y});
  addAt<ComHangHaiLing>({kTokensAt.x, strip + kTokensAt.y});
  // Rounded down to keep a whole x: a stage 1137 wide gives 358, not 358.5.
  const double groupX = std::floor((stage.width - kGroupWidth) / 2);
  const double groupY = strip - kGroupAboveStrip;
  const auto tavern = addAt<PBmpButton>({groupX, groupY}, sheet, "btn_drunkery", [] {
    GuideManager::getInstance().done({kTavernPoint});
    VoyageScene::getInstance().SwitchUI(VoyageScene::UI_VOYAGE_DRUNKERY);
  });
  const auto market = addAt<PBmpButton>({groupX + kTradeFromTavern, groupY}, sheet, "btn_trade", [] {
    GuideManager::getInstance().done({kMarketPoint});
    VoyageScene::getInstance().SwitchUI(VoyageScene::UI_VOYAGE_JIAOYI);
  });
  const auto sail =
      addAt<PBmpButton>({stage.width + kSailFromRight.x, stage.height + kSailFromRight.y}, sheet, "btn_out", [] {
        GuideManager::getInstance().done({kSailPoint});
        VoyageScene::getInstance().switchScene(VoyageScene::VOYAGE_MAP_SCENE);
      });
  // Comes last because the entries need the buttons made above.
  GuideManager::getInstance().registerTargets(*this, {{market, kGuide, kMarketPoint, {70, 0}, GuideDirection::Down},
                                                      {sail, kGuide, kSailPoint, {0, 55}, GuideDirection::Right},
                                                      {tavern, kGuide, kTavernPoint, {70, 0}, GuideDirection::Down}});
}
