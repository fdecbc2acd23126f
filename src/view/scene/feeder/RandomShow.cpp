#include "view/scene/feeder/RandomShow.h"

#include "model/drop/DropRecord.h"
#include "platform/tween/Tween.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/award/AwardDropPanel.h"
#include "view/scene/feeder/FeederMapScene.h"
#include "view/scene/feeder/RandomItem.h"

namespace feeder {
namespace {

constexpr Size kDialog{930, 350};
constexpr Point kRowAt{20, 80};
constexpr double kPitch = 150;
constexpr double kMiddle = 3 * 150 - 70 - 5;
constexpr Duration kSlide = 1s;
constexpr int kPouchEvent = 4;  // The chance pouches that hold an award; others tell a change of lives or buffs.

}  // namespace

void RandomShow::open(const Value& event, Action done) {
  const auto content = make<RandomShow>(event, std::move(done));
  const auto dialog = PAlertPanel::showPanel(content, kDialog.width, kDialog.height, {.close = false, .open = false});
  dialog->setTitle(FeederMapScene::getInstance().getB("images/title2"));
  content->dialog_ = dialog;
  dialog->autoShow();
}

RandomShow::RandomShow(const Value& event, Action done) : RSprite(true), done_(std::move(done)) {
  const auto row = addAt<RSprite>(kRowAt, true);
  for (int i = 0; i < kPouches; ++i) {
    const auto pouch = row->addAt<RandomItem>({kPitch * i, 0}, event);
    pouch->on(Mouse::kClick, [this, pouch = Weak<RandomItem>(pouch)] {
      if (const auto chosen = pouch.lock()) choose(chosen);
    });
    pouches_.push_back(pouch);
  }
  // The server gave the pouch's award with the throw: it is held out to the player until his pick opens and tells it.
  if (event["type"].toInt() == kPouchEvent && !event["param"].empty())
    AwardDropPanel::offer(*this, DropList{DropRecord(*event["param"].begin())});
}

void RandomShow::choose(const Ref<RandomItem>& pouch) {
  AwardDropPanel::offer(*this, {});  // The opening pouch tells and credits it now.
  for (const auto& other : pouches_) {
    other->setMouseEvent(false, InputOff::kHeld);
    if (other != pouch) other->setVisible(false);
  }
  pouch->reveal();
  if (const auto dialog = dialog_.lock()) dialog->hideFrame();
  tween(pouch, kSlide, {.x = kMiddle}, {.onComplete = [this, pouch] { pouch->open([this] { end(); }); }});
}

void RandomShow::end() {
  const Action done = std::exchange(done_, nullptr);
  if (const auto dialog = dialog_.lock()) dialog->close();
  if (done) done();
}

}  // namespace feeder
