/*
 * Takes one pouch from closed to revealed to opened. `reveal` has to come before `open`, since it
 * creates the cover that `open` fades; after the fade, a timer and a click on the stage compete to
 * finish.
 */
#include "view/scene/feeder/RandomItem.h"

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "view/scene/feeder/BoardRules.h"
#include "view/scene/feeder/FeederMapScene.h"
#include "view/scene/feeder/RandomTxt.h"

namespace feeder {
namespace {

constexpr Duration kFade = 0.5s;
// Comes to (-240, 220), which is 20 below the pouch's height of 200.
constexpr Point kResultAt{(140 - 620) / 2, 200 + 20};

}  // namespace

RandomItem::RandomItem(Value event) : RSprite(true), event_(std::move(event)) {
  closed_ = addChild(FeederMapScene::getInstance().getB("images/poket01"));
}

void RandomItem::reveal() {
  if (closed_) closed_->removeFromParent();
  closed_ = nullptr;
  FeederMapScene& scene = FeederMapScene::getInstance();
  addChild(scene.getB(pouchPicture(event_["type"].toInt(), event_["num"].toNumber())));
  cover_ = addChild(scene.getB("images/poket02"));
}

void RandomItem::open(Action done) {
  done_ = std::move(done);
  tween(cover_, kFade, {.alpha = 0}, {.onComplete = [this] {
          addAt<RandomTxt>(kResultAt, event_);
          wait_ = after(kShowFor, [this] { finish(); });
          touch_ = listen(Stage::get(), Mouse::kClick, [this] { finish(); });
        }});
}

void RandomItem::finish() {
  wait_.cancel();
  touch_.cancel();
  // Emptied before the call, so `done` runs once even if it leads back here.
  if (const Action done = std::exchange(done_, nullptr)) done();
}

}  // namespace feeder
