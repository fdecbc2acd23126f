/*
 * Stacks a column of buttons from a table, each opening its own voyage panel, and lays a glow over
 * the last one. The glow follows the login state and can be refreshed later through
 * showRewardEffect().
 */
#include "view/scene/voyage/mainScene/MainLfPanel.h"

#include "ui/button/PBmpButton.h"
#include "ui/movie/CMovieBigImagesTexiao.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

constexpr double kGap = 100;
constexpr Point kGlowFromRank{-10, -10};

struct Entry {
  const char* button;
  const char* panel;
};

constexpr Entry kButtons[] = {{"btn_sd", VoyageScene::VOYAGE_SHANDAO_UI},
                              {"btn_exchange", VoyageScene::VOYAGE_EXCHANGE_UI},
                              {"btn_rank", VoyageScene::UI_VOYAGE_XINGSHANG}};

}  // namespace

MainLfPanel::MainLfPanel() : RSprite(true) {
  const auto& sheet = VoyageMainScene::getInstance().bigImages();
  // Without the sheet the column stays empty and effect_ null, which showRewardEffect() allows
  // for.
  if (!sheet) return;
  double y = 0;
  for (const Entry& entry : kButtons) {
    addAt<PBmpButton>({0, y}, sheet, entry.button,
                      [panel = entry.panel] { VoyageScene::getInstance().SwitchUI(panel); });
    y += kGap;
  }
  // After the loop y is one gap past the last button: three buttons leave 300, so the glow stands
  // at y 190.
  effect_ = addAt<CMovieBigImagesTexiao>({kGlowFromRank.x, y - kGap + kGlowFromRank.y}, "libao");
  showRewardEffect();
}

void MainLfPanel::showRewardEffect() {
  const auto& state = LoginDataManger::getInstance().data();
  if (effect_) effect_->update(state && (state->top_reward == 0 || state->top_week_reward == 0));
}

void MainLfPanel::dispose() {
  RSprite::dispose();
  effect_ = nullptr;
}
