/*
 * Shows the random pick under a hint that leads to the manual choice. The pick itself is held by
 * the model and asked for through the controller, so the scene must have its controller before
 * this view is built.
 */
#include "view/scene/menpaiJieyi/MPJYRandomUI.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/tb/skill/MenPaiTb.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"
#include "view/scene/menpaiJieyi/common/ViewFrame.h"
#include "view/scene/menpaiJieyi/random/RandomBottomPanel.h"
#include "view/scene/menpaiJieyi/random/RandomHeadListPanel.h"

namespace {

constexpr uint32_t kHintText = 39015;

}  // namespace

void MPJYRandomUI::build() {
  MenpaiJieyiScene& scene = MenpaiJieyiScene::getInstance();
  const auto& sect = scene.manager()->menpaiTb;
  ViewFrame::addHint(*this, Lan::t(kHintText, sect ? sect->name : std::string()),
                     [] { MenpaiJieyiScene::getInstance().changeTabPanel(MPJYControl::UI_CHOSE); });
  addAt<RandomHeadListPanel>(MPJYControl::getHeadListXY());
  ViewFrame::addCloud(*this);
  addAt<RandomBottomPanel>({0, GameManager::windowsHeight - ViewFrame::kBottomBarAbove});
  // Comes last, when both panels exist to show the pick; each time the view is built, a new one is
  // drawn.
  scene.control()->creatRandom();
}
