/*
 * Keeps one shared box of awards that pops up at a tapped chest. bind() ties it to the chest,
 * builds the rows and starts listening to presses on the whole stage; updateType() then refills
 * the rows for a group, and stageTap() shows or hides the box. After closeDispose() the next
 * getInstance() makes a new box, which needs a bind() of its own.
 */
#include "view/scene/huashanlj/BoxTips.h"

#include "core/Lan.h"
#include "model/tb/TbResourceManager.h"
#include "platform/display/Stage.h"
#include "ui/grid9/GridBitmapData.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"
#include "view/scene/huashanlj/ItemTips.h"

namespace huashanlj {
namespace {

constexpr int kTitleText = 9069;
constexpr Size kBox{300, 510};
constexpr double kFirstRowY = 80, kRowPitch = 70;

Ref<BoxTips>& instance() {
  static Ref<BoxTips> tips;
  return tips;
}

}  // namespace

BoxTips& BoxTips::getInstance() {
  if (!instance()) instance() = make<BoxTips>();
  return *instance();
}

void BoxTips::closeDispose() {
  // The shared reference is emptied before the teardown, so getInstance() cannot hand out a box
  // being disposed.
  if (const auto tips = std::exchange(instance(), nullptr)) {
    tips->removeFromParent();
    tips->dispose();
  }
}

void BoxTips::bind(Arg<DisplayObject> target) {
  // While the first target lives, a further bind does nothing, so the box, listener and rows are
  // not added twice.
  if (!target || target_) return;
  target_ = target.get();
  setMouseEvent(true);
  HuaShanLJScene& scene = HuaShanLJScene::getInstance();
  // The box lies to the left of and below the anchor.
  box_ = addAt<RSprite>({-kBox.width, 0}, true);
  box_->addChild(
      make<Bitmap>(RTools::getGrid9BitmapData(scene.getB("box_tips/bg_curr"), kBox.width, kBox.height, Padding(15))));
  box_->addLabel({0, 20}, Lan::t(kTitleText),
                 {.color = 0xFFEA00, .size = 22, .width = kBox.width, .align = TextAlign::Center});
  // The stage is listened to and not the chest, because presses elsewhere have to hide the box.
  listen(Stage::get(), Stage::kPointerPressed,
         [this](MouseEvent& event) { stageTap(&Stage::get().targetAt(event.stage), event.stage); });
  const Value::List rows = TbResourceManager::getSQL("select * from t_system_huashan_para");
  for (size_t i = 0; i < rows.size(); ++i) {
    rows_.push_back(box_->addChild(make<ItemTips>(rows[i]), {14, kFirstRowY + kRowPitch * i}));
  }
}

void BoxTips::updateType(int column) {
  // Before bind() there are no rows, and the column is not remembered either.
  if (!target_) return;
  column_ = column;
  for (const auto& row : rows_) row->update(column);
}

void BoxTips::stageTap(DisplayObject* target, Point at) {
  const auto chest = target_.lock();
  const auto* chestSprite = dynamic_cast<const Sprite*>(chest.get());
  // A press may land on a picture inside the chest, so its descendants count as the chest too.
  if (chest && target && (target == chest.get() || (chestSprite && chestSprite->contains(target)))) {
    HuaShanLJScene& scene = HuaShanLJScene::getInstance();
    // The press comes in stage coordinates, while the view is shifted by the screen offset.
    setPosition(scene.view()->globalToLocal(at));
    scene.view()->addChild(this);
    return;
  }
  // A press on the box or inside it leaves it open.
  if (target == this || (target && contains(target))) return;
  removeFromParent();
}

}  // namespace huashanlj
