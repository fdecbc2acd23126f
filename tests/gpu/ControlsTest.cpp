/*
 * Plays presses and drags on a button, a tab panel, a tip and a draggable sprite, and checks both
 * what shows and what the callbacks count. Most input goes through journey steps, while the
 * sprite's drag feeds the stage's pointer directly to reach fractions of a pixel. Time matters
 * between the steps, since a button takes no second click until it has cooled.
 */
#include "core/GameManager.h"
#include "gpu/GpuTest.h"
#include "gpu/button/CButton3DEasy.h"
#include "gpu/button/STabPanel3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/tips/CTips3D.h"
#include "platform/display/Stage.h"

namespace {

using GpuControls = GpuTest;

TEST_F(GpuControls, AShapedButtonClicksOnItsPixelsAndCools) {
  int clicks = 0;
  const auto button =
      scene->addAt<CButton3DEasy>({100, 100}, sheet, "gong_", [&] { ++clicks; }, sheet->getPixelHitArrea("gong_1"));
  // This point lies two pixels inside the button's corner, where the picture's hit area is empty,
  // so nothing is clicked.
  run("tap 102,102\nsee image:gong_1");
  EXPECT_EQ(clicks, 0);
  // The second tap comes when the button looks ready again but is still cooling, so the count
  // stays at 1.
  run("tap 150,150\nheard \"button_click\"\nsee image:gong_2\nwait 400ms\nsee image:gong_1\ntap 150,150");
  EXPECT_EQ(clicks, 1);
  run("wait 300ms\ndrag 150,150 300,150\ntap 150,150");
  EXPECT_EQ(clicks, 2);
  button->moveClickNum = 20;
  // The finger travels 25 pixels, more than the 20 allowed, so this is no click though it ends on
  // the button.
  run("wait 1s\ndrag 140,150 165,150\nwait 1s");
  button->setEnabled(false);
  run("tap 150,150\nsee image:gong_2");  // Its disabled look is the down one.
  EXPECT_EQ(clicks, 2);
  // What lies beneath takes the press instead, as under a disabled classic button.
  EXPECT_NE(&Stage::get().targetAt(button->localToGlobal({50, 50})), button.get());
  button->setEnabled(true);
  run("tap 150,150");
  EXPECT_EQ(clicks, 3);
}

TEST_F(GpuControls, ATabReportsItsTypeOnce) {
  std::vector<std::string> reports;
  const auto tabs = scene->add<STabPanel3D>([&](const std::string& type) { reports.push_back(type); });
  tabs->addTabTexture(sheet->texture("tab_arts_1"), sheet->texture("tab_arts_2"), "arts", 0, 0);
  tabs->addTabTexture(sheet->texture("tab_arms_1"), sheet->texture("tab_arms_2"), "arms", 140, 0);
  tabs->addTabTexture(sheet->texture("card"), sheet->texture("card"), "closed", 280, 0, 987654);
  tabs->selectTabType("arts");
  run("see-no image:card\ntap 200,25\nheard \"change_tab\"\ntap 200,25\nsee image:tab_arts_1\nsee image:tab_arms_2");
  // Neither selecting "arts" by code nor tapping the tab already chosen is reported.
  EXPECT_EQ(reports, std::vector<std::string>{"arms"});
}

TEST_F(GpuControls, ATipStaysOnStageAndEndsWithTheNextClickOrItsObject) {
  const auto icon = scene->addAt<CImageTextture3D>({920, 100}, sheet->texture("gong_1"), true);
  CTips3D::bindingTxt(icon, "Rings at dusk", 300);
  run("tap image:gong_1\nwait 500ms\nsee \"Rings at dusk\"\nshot gpu-tip.png");
  EXPECT_EQ(GameManager::gameBox->children().back()->bounds().right(), 1024 - 30);
  run("tap 100,600\nsee-no \"Rings at dusk\"\ntap image:gong_1\nwait 500ms\nsee \"Rings at dusk\"");
  icon->discard();
  run("see-no \"Rings at dusk\"");
  EXPECT_FALSE(CTips3D::getCTips(icon));
}

TEST_F(GpuControls, ADragMovesInWholePixelsAndEndsWithDisposal) {
  const auto sprite = scene->addAt<CSprite3D>({10, 0});
  Stage::get().pointerMoved({100, 50});
  sprite->startDrag();
  Stage::get().pointerMoved({130.7, 20});
  // The pointer went 30.7 right and 30 up: 10 + 30.7 gives 40.7, of which the whole 40 is kept.
  EXPECT_EQ(sprite->position(), Point(40, -30));
  sprite->dispose();
  Stage::get().pointerMoved({300, 300});
  EXPECT_EQ(sprite->position(), Point(40, -30));
}

}  // namespace
