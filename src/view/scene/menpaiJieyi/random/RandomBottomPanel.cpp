/*
 * Writes the line about the random pick each time the model announces a new one, and asks the
 * control to send the pick when the button is pressed. The constructor does not draw, so the text
 * stays empty until the first EVENT_CREAT_RANDOM after the panel is built.
 */
#include "view/scene/menpaiJieyi/random/RandomBottomPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "model/tb/skill/MenPaiTb.h"
#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

namespace {

constexpr uint32_t kPickText = 39022;
constexpr uint32_t kBonusText = 39023;
constexpr char kRed[] = "#E60000";
constexpr double kSendFromRight = 180;
// With a window 960 wide the text gets 960 - 180 - 40 - 10 = 730.
constexpr double kSendGap = 10;
constexpr double kTextX = 40;

}  // namespace

RandomBottomPanel::RandomBottomPanel() : RSprite(true) {
  MenpaiJieyiScene& scene = MenpaiJieyiScene::getInstance();
  // A longer line is set smaller to end short of the send button.
  text_ = addAt<CAssetsTFText>({kTextX, 0}, "",
                               LabelStyle{.color = 0xFFF1D4,
                                          .size = 22,
                                          .width = GameManager::windowsWidth - kSendFromRight - kTextX - kSendGap,
                                          .outline = RFilter::BORDER_BLACK});
  addPicture({40, 34}, scene.bigImages(), "门派结义1提示");
  addAt<PBmpButton>({GameManager::windowsWidth - kSendFromRight, -6}, scene.bigImages(), "送出侠客0",
                    [] { MenpaiJieyiScene::getInstance().control()->sendRandomNpc(); });
  listen(*scene.manager(), InfoMPJYManager::EVENT_CREAT_RANDOM, [this] { draw(); });
}

void RandomBottomPanel::draw() {
  const InfoMPJYManager& model = *MenpaiJieyiScene::getInstance().manager();
  const std::string sect = model.menpaiTb ? model.menpaiTb->name : std::string();
  // The group bonus is a figure of its own beside the points of the pick: a bonus of 50 with 2
  // groups shows 100, and with no group 0.
  text_->setText(concat(
      Lan::t(kPickText, sect, kRed, model.randomList.size(), kRed, model.getNormalYiqiByIdList(model.randomList)),
      Lan::t(kBonusText, kRed, model.getGroupAdd() * model.randomGroupNum)));
}
