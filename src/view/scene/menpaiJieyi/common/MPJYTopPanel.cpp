/*
 * Lays out the top bar by the window's width and ties its buttons to the screens they open. The
 * sect id is read once and copied into the handlers, so a bar keeps the sect it was built for. The
 * title is placed before the sect's name, because the name's room is measured up to the title's
 * left edge.
 */
#include "view/scene/menpaiJieyi/common/MPJYTopPanel.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/rtools/Lookups.h"
#include "model/tb/skill/MenPaiTb.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"
#include "view/scene/wulinyouxue/WulinYouxueScene.h"
#include "view/ui/xiake/InfoXiakeFromMPJY.h"

namespace {

constexpr double kRosterFromRight = 180;
constexpr double kCloseFromRight = 100;
constexpr double kGap = 6;
constexpr double kRosterWidth = 150;
constexpr Point kStudyAt{10, 8};

Value sectData(int id) { return Value::object({{"menpai_id", id}}); }

}  // namespace

// A roster picture wider than the room beside the close button moves left of it.
double MPJYTopPanel::rosterX() {
  // At a width of 960 these are 780 and 960 - 100 - 6 - 150 = 704, so the roster stands at 704.
  // The first would win only with a roster width under 74.
  return std::min<double>(GameManager::windowsWidth - kRosterFromRight,
                          GameManager::windowsWidth - kCloseFromRight - kGap - kRosterWidth);
}

MPJYTopPanel::MPJYTopPanel() : RSprite(true) {
  const MenpaiJieyiScene& scene = MenpaiJieyiScene::getInstance();
  const Ref<CBigImages> sheet = scene.bigImages();
  const int sect = scene.sectId();
  const Ref<Bitmap> title = addPicture({}, sheet, "页面标题简体");
  // Floored so that an odd difference in width does not put the title on half a pixel.
  title->setPosition(std::floor((GameManager::windowsWidth - title->width()) / 2), 0);
  // Asked once, while the bar is built: a bar made before the system opens has neither the button
  // nor the name.
  if (RTools::systemModeIsOpen(kInnerArtSystem)) {
    const auto study = addAt<PBmpButton>(kStudyAt, sheet, "心法学习0", [sect] {
      WulinYouxueScene::getInstance().switchScene(WulinYouxueScene::SCENE_XINFA, sectData(sect));
    });
    // The row may be null, and the label then stays empty.
    const auto& sectRow = scene.manager()->menpaiTb;
    // The sect's name keeps to the room between the button and the title, which a narrow screen brings close.
    const double nameX = kStudyAt.x + study->width() + 10;
    addLabel({nameX, 24}, "",
             {.color = 0xFFF1D4,
              .size = 26,
              .bold = true,
              .width = title->x() - kGap - nameX,
              .outline = GlowFilter{.color = 0x3a2010}})
        ->setText(sectRow ? sectRow->name : std::string());
  }
  addAt<PSwfLoaderButton>(
      {rosterX(), 0},
      StatePaths{"assets/images/ui/wulinyouxue/common/btn_gl1.png", "assets/images/ui/wulinyouxue/common/btn_gl2.png"},
      [] { Screens::open(GameManager::XIAKE_MANAGER, InfoXiakeFromMPJY::toData()); });
  addAt<PSwfLoaderButton>(
      {GameManager::windowsWidth - kCloseFromRight, 0},
      StatePaths{"assets/images/button/btn_close1_up.png", "assets/images/button/btn_close2_up.png"},
      [sect] { WulinYouxueScene::getInstance().switchScene(WulinYouxueScene::SCENE_YOUXUE, sectData(sect)); });
}
