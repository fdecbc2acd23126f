/*
 * Shows one hero and lets the player choose a hill. The constructor queues the pieces through
 * `revealNext`, so the order of its calls is the order in which they appear: profile details, the
 * button for all traits, the hill buttons. Both buttons end in `sendTo`, which leaves the request
 * and the return to the hall to `assignRecruits`. A hero without a table row gets no portrait or
 * name but can still be sent.
 */
#include "view/scene/recruit/result/NowRecruitMsgPanel.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/hero/NPCTb.h"
#include "platform/tween/Tween.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "view/guide/GuideManager.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/recruit/alert/NowRecruitDiziDetails.h"
#include "view/scene/recruit/items/HallStyle.h"
#include "view/scene/recruit/items/HeroProfile.h"
#include "view/scene/recruit/result/Assignment.h"
#include "view/ui/dizi/widgets/DiziTexiaoMovie.h"

namespace {

// The value itself is sent as the choice, 0 for the front hill and 1 for the back, so the order
// must not change.
enum Hill { kFrontHill, kBackHill };

constexpr int kBackHillLevel = 18;
constexpr int kFrontHillPoint = 202303, kThirdFrontHillPoint = 204006;
constexpr int kBackHillQuestion = 9070;
constexpr int kBackHillOpensText = 9077;

constexpr Duration kFadeTime = 0.5s;
constexpr Duration kRevealStep = 300ms;
constexpr double kPortraitSlide = 50;

// Within an area of this size in the middle of the screen.
constexpr Size kArea{950, 430};
constexpr Point kBand{20, 365};
constexpr Point kProfile{345, 5};
constexpr Point kAllTraits{440, 274};

void sendTo(Hill hill, Action joined = {}) {
  assignRecruits(NowRecruitAction::RECRUITSERVICE_SINGLEFENPAI, hill, {}, std::move(joined));
}

}  // namespace

NowRecruitMsgPanel::NowRecruitMsgPanel(const RecruitedHero& hero, int grade) : RSprite(true) {
  const Point corner = StageArea::centered(kArea);
  const auto npc = getTb<NPCTb>(hero.npc_id);
  if (npc) addPortrait(corner, *npc);
  // Grades count from 1 and the pictures from 0: grade 1 takes "msg/mask0".
  addPicture(corner + kBand, hallSheet(), concat("msg/mask", grade - 1LL));

  const HeroProfile::Look look{hallSheet(), "msg/", "assets/images/ui/nowRecruit/bg.swf", {580, 145}};
  const auto profile = addAt<HeroProfile>(corner + kProfile, look, hero);
  if (npc) profile->addName(npc->name(), npc->colors);
  for (const auto& detail : profile->details()) revealNext(detail);
  revealNext(
      profile->addAt<PBmpButton>(kAllTraits, hallSheet(), "msg/btn_all_", [] { make<NowRecruitDiziDetails>(); }));
  addHillButtons();
}

// The portrait starts 50 to the right of its place and slides left while it fades in. It starts at
// once and takes no turn in the queue of `revealNext`.
void NowRecruitMsgPanel::addPortrait(Point corner, const NPCTb& npc) {
  const auto portrait = addAt<DiziTexiaoMovie>(corner + Point(kPortraitSlide, 0));
  portrait->update(npc.system_npc_id, npc.busts());
  portrait->setAlpha(0);
  tween(portrait, kFadeTime, {.x = corner.x, .alpha = 1});
}

void NowRecruitMsgPanel::addHillButtons() {
  const Point middle{GameManager::stageWidth / 2, GameManager::stageHeight - 80};
  // The guide's step is taken once the hero has joined: a refused assignment leaves him, and the arrow, waiting.
  const auto front = addAt<PBmpButton>(middle + Point(-260, 0), hallSheet(), "msg/btn_qs", [] {
    // Both points are passed because this one button is registered below as the target of two
    // guides.
    sendTo(kFrontHill, [] { GuideManager::getInstance().done({kFrontHillPoint, kThirdFrontHillPoint}); });
  });
  const auto back = addAt<PBmpButton>(middle + Point(40, 0), hallSheet(), "msg/btn_hs", [this] {
    // The back hill asks first: nothing is sent until the player agrees.
    RAlert::show(Lan::t(kBackHillQuestion),
                 {.onOk = guard([] { sendTo(kBackHill); }), .cancel = true, .key = "nowrecruit_pwhs"});
  });
  revealNext(front);
  revealNext(back);
  // Level 18 is the first that may use the back hill. Below it the button still appears, but
  // disabled, and the caption fades in after it.
  if (UserDataManager::getInstance().level < kBackHillLevel) {
    back->setEnabled(false);
    revealNext(addLabel(middle + Point(250, 14), Lan::t(kBackHillOpensText), HallStyle::kOnScenery));
  }
  // Down onto the button's top edge, left of its middle: from its left end, the arrow came from above across the
  // caption's first letters; above its middle, the bubble lay over the grade's band, with its name.
  GuideManager::getInstance().registerTargets(
      *this, {{front, NowRecruitScene::kGuide, kFrontHillPoint, {40, 2}, GuideDirection::Down},
              {front, NowRecruitScene::kThirdGuide, kThirdFrontHillPoint, {40, 2}, GuideDirection::Down}});
}

void NowRecruitMsgPanel::revealNext(const Ref<DisplayObject>& object) {
  // Hidden at once, since the tween waits for its delay and the object would otherwise show until
  // then.
  object->setAlpha(0);
  tween(object, kFadeTime, {.alpha = 1}, {.delay = nextReveal_});
  // The first object starts at 0 ms, the second at 300, the third at 600. A fade takes 500 ms, so
  // neighbours overlap by 200.
  nextReveal_ += kRevealStep;
}
