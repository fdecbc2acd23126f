/*
 * Shows the strip's two texts, each redrawn from the model on an event of its own: the points on
 * EVENT_CHANGE_YIQI, the count on EVENT_CHANGE_LIST. The constructor draws both once, as they are
 * created empty and would stay so until those events came.
 */
#include "view/scene/menpaiJieyi/common/MPJYPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/rtools/PlayerText.h"
#include "model/tb/skill/MenPaiTb.h"
#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/base/RFilter.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

namespace {

constexpr uint32_t kCountText = 39021;
constexpr char kCountColor[] = "#E60000";
constexpr double kRightMargin = 20;
constexpr double kLeft = 40;
constexpr double kCountRoom = 240;

InfoMPJYManager& model() { return *MenpaiJieyiScene::getInstance().manager(); }

}  // namespace

MPJYPanel::MPJYPanel() {
  setY(kY);
  points_ =
      addAt<CAssetsTFText>({kLeft, 0}, "", LabelStyle{.color = 0xFFF1D4, .size = 30, .outline = RFilter::BORDER_BLACK});
  count_ = addLabel({countLeft(), 6}, "",
                    {.color = 0xFFF1D4,
                     .size = 24,
                     .width = kCountRoom,
                     .align = TextAlign::Right,
                     .outline = RFilter::BORDER_BLACK});
  listen(model(), InfoMPJYManager::EVENT_CHANGE_YIQI, [this] { drawPoints(); });
  listen(model(), InfoMPJYManager::EVENT_CHANGE_LIST, [this] { drawCount(); });
  drawPoints();
  drawCount();
}

// Worked out from the window's width at each call: 960 gives 960 - 20 - 240 = 700.
double MPJYPanel::countLeft() { return GameManager::windowsWidth - kRightMargin - kCountRoom; }

void MPJYPanel::drawPoints() {
  // Without a sect row the name is empty. The {yiqi} token is joined on after the name is escaped,
  // so the escaping does not touch it.
  const auto& sect = model().menpaiTb;
  points_->setText(concat(RTools::escapePlayerName(sect ? sect->name : std::string()), " {yiqi}", model().exp()));
}

void MPJYPanel::drawCount() {
  count_->setHtml(Lan::t(kCountText, kCountColor, model().getTotalDiziNum(), model().volume()));
}
