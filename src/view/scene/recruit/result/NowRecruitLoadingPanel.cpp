/*
 * Plays a fixed wait, then replaces itself with the hero's panel. The hero is already known when
 * this panel is made: the bar follows the clock, not a request. A sliding mask uncovers the fill
 * while a spark moves at its front, and the end of the mask's tween switches the panel.
 */
#include "view/scene/recruit/result/NowRecruitLoadingPanel.h"

#include "core/Lan.h"
#include "core/StageArea.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Display.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/items/HallStyle.h"
#include "view/scene/recruit/items/NowRecruitLoadingBar.h"
#include "view/scene/recruit/result/NowRecruitMsgPanel.h"

namespace {

constexpr Duration kSearchTime = 2s;
constexpr int kSearchingText = 9030;
constexpr Size kWindow{700, 60};

// Below the middle of the screen.
constexpr double kPictureY = -80;
constexpr double kPlateY = 155;
constexpr double kBarY = 220;
// Within the plate beneath them, 620 wide: a longer language sets the words smaller.
constexpr double kPlateRoom = 580;

}  // namespace

NowRecruitLoadingPanel::NowRecruitLoadingPanel(const RecruitedHero& hero, int grade) : RSprite(true) {
  addChild(RTools::getAlphaSprite(true, 0, 0, 0.8));
  const auto view = addAt<RSprite>(StageArea::middle());
  view->add<PSwfBitmap>("assets/images/ui/nowRecruit/manhua1.swf", 0, 0,
                        [](PSwfBitmap& picture) { picture.centerOn({0, kPictureY}); });
  view->addPicture({}, hallSheet(), "loading/ziBG")->centerOn({0, kPlateY});
  LabelStyle words = HallStyle::centered(HallStyle::kOnScenery);
  words.width = kPlateRoom;
  view->addLabel({}, Lan::t(kSearchingText), words)->centerOn({0, kPlateY});

  view->addPicture({}, hallSheet(), "loading/bar_bg")->centerOn({0, kBarY});
  const auto fill = view->addPicture({}, hallSheet(), "loading/bar_img");
  fill->centerOn({0, kBarY});
  // The window lies left of its origin, so that the origin is the front of the fill.
  const Point start{-kWindow.width / 2, kBarY};
  // The window spans 700 to the left of its x. At the start x is -350, so it covers -1050 to -350;
  // at the end x is 350, and it covers -350 to 350, the middle of the screen.
  const auto window =
      view->addAt<Shape>(start, Rect(-kWindow.width, -kWindow.height / 2, kWindow.width, kWindow.height));
  fill->setMask(window);

  const TweenProps end{.x = start.x + kWindow.width};
  // The spark shares the window's start, end and time, which keeps it on the edge of the fill.
  // Change them together.
  tween(view->addChild(makeBarSpark(), start), kSearchTime, end);
  // `hero` and `grade` are captured by value, since the constructor's arguments are gone when the
  // tween ends.
  tween(window, kSearchTime, end,
        {.onComplete = [hero, grade] { NowRecruitScene::getInstance().switchPanel<NowRecruitMsgPanel>(hero, grade); }});
}
