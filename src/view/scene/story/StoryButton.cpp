#include "view/scene/story/StoryButton.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/movie/MovieBigImagesTexiao.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideSystemData.h"
#include "view/scene/city/MainCityEventManager.h"

namespace {

constexpr int kHomeX = 4;
constexpr int kHomeFromBottom = 210;
constexpr int kAwayMargin = 20;
constexpr Point kTaskLineAt{96, 26};
constexpr Size kTaskSize{300, 50};
// The task's words within its band: a long one, as the story's end in a longer language, is set smaller to keep to
// the band rather than wrapping below it.
constexpr Point kTaskTextAt{14, 8};
constexpr double kTaskTextHeight = 40;  // To the foot of the band, 48 pixels tall.
constexpr int kTaskSlide = 300;
constexpr auto kTaskSlideTime = 2s;
// Down onto the button's top, with the bubble above it: beside the button it would lie over the task line, which says
// where the story goes next.
constexpr Point kArrowTip{92, 6};

constexpr struct {
  int guide;
  int point;
} kGuideTargets[] = {{1001, 100101}, {1003, 100301}, {1004, 100401}, {1005, 100501}, {3006, 300602}, {1007, 100701},
                     {2008, 200801}, {1009, 100901}, {1009, 100902}, {1011, 101101}, {1011, 101102}, {1013, 101301},
                     {1013, 201301}, {1015, 101501}, {1017, 101701}, {1017, 101702}, {2020, 202001}, {2023, 202301},
                     {2024, 202401}, {2025, 202501}, {2027, 202701}, {2019, 201901}, {1029, 102901}, {1031, 103101}};
constexpr int kPointWithoutTarget = 300601;
// Steps that the button offers in the city although they lead to another of its places (the recruit hall, the
// disciples). A control that goes on with the story elsewhere, as a stage's enemy, does not carry them: there they
// would start a fight, and the way back to the city shows where they wait.
constexpr int kCityPoints[] = {201901, 202301, 202401};

bool inCityOnly(int point) { return std::ranges::find(kCityPoints, point) != std::end(kCityPoints); }

}  // namespace

StoryButton::StoryButton(const Action& onTap) : RSprite(true) {
  setPosition(kHomeX, GameManager::stageHeight - kHomeFromBottom);

  taskLine_ = addAt<RSprite>(kTaskLineAt, true);
  taskLine_->addImage({}, "assets/images/ui/main/img_chuangdang_bg.png")->setAlpha(0.6);
  task_ = taskLine_->addLabel(kTaskTextAt, {},
                              {.color = ColorManager::TXT_COLOR_YELLOW,
                               .width = kTaskSize.width,
                               .wrap = true,
                               .height = kTaskTextHeight,
                               .outline = RFilter::BORDER_BLACK});
  listen(taskLine_, Mouse::kClick, onTap);
  taskLine_->setVisible(false);  // Until the story gives it words.

  button_ = add<PSwfLoaderButton>(
      StatePaths{"assets/images/ui/main/btn_chuangDang_up.png", "assets/images/ui/main/btn_chuangDang_down.png"},
      onTap);
  const auto& button = button_;
  addChild(make<MovieBigImagesTexiao>("chuangdang", 0, 0, 0)->getRender());

  std::vector<InfoGuideSingleData> targets;
  for (const auto [guide, point] : kGuideTargets) {
    targets.push_back({button, guide, point, kArrowTip, GuideDirection::Down});
  }
  GuideManager::getInstance().registerTargets(*this, targets);

  const auto slideTo = [this](double x) { tween(*this, MainCityEventManager::UI_MOVE_TIME, {.x = x}); };
  // Away by the whole of the task line's band, which is wider than its text: at a scale that rounds its edge outwards
  // a sliver of it stayed on the screen.
  const Action leave = [this, slideTo] { slideTo(-(kTaskLineAt.x + taskLine_->width()) - kAwayMargin); };
  MainCityEventManager::follow(*this, leave, [slideTo] { slideTo(kHomeX); });
  leave();
}

void StoryButton::show(bool shown) {
  setVisible(shown);
  if (!shown) return;
  taskLine_->setX(kTaskLineAt.x - kTaskSlide);
  tween(taskLine_, kTaskSlideTime, {.x = kTaskLineAt.x});
}

void StoryButton::setTask(std::string html, bool leadsOn) {
  // Before the tale has begun there is nothing to say: the band stood empty and dark beside the button.
  taskLine_->setVisible(!html.empty());
  task_->setHtml(std::move(html));
  GuideManager& guide = GuideManager::getInstance();
  if (!leadsOn) return guide.withdraw(GuideSystemData::levelWayPoint, *button_);
  guide.registerTargets(*this, {{button_, 0, GuideSystemData::levelWayPoint, kArrowTip, GuideDirection::Down}});
}

std::vector<InfoGuideSingleData> StoryButton::guideTargets(Weak<DisplayObject> target, Point tip, GuideDirection way) {
  std::vector<InfoGuideSingleData> targets;
  for (const auto [guide, point] : kGuideTargets) {
    if (!inCityOnly(point)) targets.push_back({target, guide, point, tip, way});
  }
  return targets;
}

void StoryButton::completeGuidePoints(bool inCity) {
  std::vector<int> points = {kPointWithoutTarget};
  for (const auto& target : kGuideTargets) {
    if (inCity || !inCityOnly(target.point)) points.push_back(target.point);
  }
  GuideManager::getInstance().done(points);
}
