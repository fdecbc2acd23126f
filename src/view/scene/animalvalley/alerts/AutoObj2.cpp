#include "view/scene/animalvalley/alerts/AutoObj2.h"

#include "core/Lan.h"
#include "ui/button/PBmpButton.h"
#include "view/scene/animalvalley/AnimalBtnData.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/HillDataManager.h"
#include "view/scene/animalvalley/LfTopTimePanel.h"
#include "view/scene/animalvalley/MovieXunShan.h"
#include "view/scene/animalvalley/alerts/AutoDiscoveryAlert.h"
#include "view/scene/animalvalley/alerts/TimeBar.h"

namespace {

constexpr uint32_t kHeading = 38006, kNote = 38003;

void toCollect() { AutoDiscoveryAlert::getInstance().switchPanel(3, HillDataManager::getInstance().autoData); }

}  // namespace

AutoObj2::AutoObj2(Ref<AnimalBtnData> hill) : RSprite(true), hill_(std::move(hill)) {
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  addPicture({40, 50}, sheet, "autoUI/hill_" + std::to_string(hill_ ? hill_->hill_id : 0));
  addLabel({230, 70}, Lan::t(kHeading), {.color = 0x530E06, .size = 24, .bold = true});
  addAt<PBmpButton>({300, 210}, sheet, "autoUI/btn_complete", [this] {
    if (hill_) LfTopTimePanel::speedUp(toCollect);
  });
  addImage({90, 290}, "assets/images/img/gantanhao.png");
  addLabel({130, 293}, Lan::t(kNote), {.color = 0x00538D, .size = 24, .bold = true});
  if (hill_) MovieXunShan::getInstance().show(true, hill_->hill_id);
  // Last, as a bar built with no time left moves on to collecting at once.
  addAt<TimeBar>({230, 115}, [this] {
    // Not from inside the bar's own tick: the step that holds it is replaced.
    after(0ms, toCollect);
  });
}
