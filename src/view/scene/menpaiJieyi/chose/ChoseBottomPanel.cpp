/*
 * Shows what the manual choice would earn, next to the button that sends it. Only the top line
 * follows the choice: it is written again on each EVENT_CHANGE_CHOSE from the model's current
 * list. The group's line is written once in the constructor and stays until the panel is built
 * anew.
 */
#include "view/scene/menpaiJieyi/chose/ChoseBottomPanel.h"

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

constexpr uint32_t kChosenText = 39016;
constexpr uint32_t kSetsText = 39017;
constexpr uint32_t kGroupText = 39018;
constexpr uint32_t kJoinText = 39019;
constexpr char kRed[] = "#E60000";
constexpr double kSendFromRight = 180;
constexpr double kSendGap = 10;
// Three lines share the bar's 80 pixels above the bottom edge: set small enough that they part and clear the edge.
constexpr LabelStyle kStyle{.color = 0xFFF1D4, .size = 16, .outline = RFilter::BORDER_BLACK};
constexpr Point kChosenAt{40, -4}, kHintAt{40, 28}, kGroupAt{40, 51};

}  // namespace

// Joins from the left through the language's own pattern, so the pattern decides the separator:
// for A, B and C it is filled with A and B, then with that result and C. One name comes back as it
// is, and no names give an empty text.
std::string ChoseBottomPanel::joinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (size_t i = 0; i < names.size(); ++i) joined = i == 0 ? names[0] : Lan::t(kJoinText, joined, names[i]);
  return joined;
}

ChoseBottomPanel::ChoseBottomPanel() : RSprite(true) {
  MenpaiJieyiScene& scene = MenpaiJieyiScene::getInstance();
  const InfoMPJYManager& model = *scene.manager();
  // Longer lines are set smaller to end short of the send button.
  LabelStyle style = kStyle;
  // A window 1280 wide leaves 1280 - 180 - 40 - 10 = 1050.
  style.width = GameManager::windowsWidth - kSendFromRight - kChosenAt.x - kSendGap;
  text_ = addAt<CAssetsTFText>(kChosenAt, "", style);
  addPicture(kHintAt, scene.bigImages(), "门派结义2提示");
  addAt<CAssetsTFText>(kGroupAt, Lan::t(kGroupText, joinNames(model.getGroupNameList(true)), model.getGroupAdd()),
                       style);
  addAt<PBmpButton>({GameManager::windowsWidth - kSendFromRight, -6}, scene.bigImages(), "送出侠客0",
                    [] { MenpaiJieyiScene::getInstance().control()->sendChoseNpc(); });
  listen(*scene.manager(), InfoMPJYManager::EVENT_CHANGE_CHOSE, [this] { draw(); });
  // The first text is drawn by hand, since no change of the choice has been announced to this
  // panel yet.
  draw();
}

void ChoseBottomPanel::draw() {
  const InfoMPJYManager& model = *MenpaiJieyiScene::getInstance().manager();
  const std::vector<int> chosen = model.choseIdList();
  const std::string sect = model.menpaiTb ? model.menpaiTb->name : std::string();
  // The bonus counts once for each complete set among the chosen: 2 sets at 50 add 100, and an
  // incomplete set adds nothing.
  text_->setText(concat(Lan::t(kChosenText, kRed, chosen.size(), sect, kRed, model.getNormalYiqiByIdList(chosen)),
                        Lan::t(kSetsText, kRed, model.getGroupNumFromList(chosen) * model.getGroupAdd())));
}
