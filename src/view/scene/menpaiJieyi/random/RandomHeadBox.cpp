/*
 * Builds one of two cells by its type, which is fixed at construction: a disciple cell made of the
 * common parts, or a reshuffle cell with a centred label and a click handler.
 */
#include "view/scene/menpaiJieyi/random/RandomHeadBox.h"

#include "ui/sheet/CBigImages.h"
#include "view/scene/menpaiJieyi/InfoMPJYManager.h"
#include "view/scene/menpaiJieyi/InfoMPJYNpc.h"
#include "view/scene/menpaiJieyi/MPJYControl.h"
#include "view/scene/menpaiJieyi/MenpaiJieyiScene.h"

RandomHeadBox::RandomHeadBox(int type) : RSprite(true), type_(type) {
  MenpaiJieyiScene& scene = MenpaiJieyiScene::getInstance();
  add<Bitmap>(scene.bgRandom());
  if (type_ == kReshuffle) {
    const Ref<Bitmap> label = addPicture({}, scene.bigImages(), "换一批");
    label->setPosition(std::floor((160 - label->width()) / 2), std::floor((175 - label->height()) / 2));
    listen(*this, Mouse::kClick, [] { MenpaiJieyiScene::getInstance().control()->creatRandom(); });
    return;
  }
  parts_ = DiscipleCell::build(*this, {35, 14}, {40, 140});
}

void RandomHeadBox::update(int id) {
  // The reshuffle cell has no parts to fill, as its constructor returned before building them. An
  // id the model does not find leaves a disciple cell as it was.
  if (type_ == kReshuffle) return;
  if (const InfoMPJYNpc* npc = MenpaiJieyiScene::getInstance().manager()->getNpc(id)) DiscipleCell::fill(parts_, *npc);
}
