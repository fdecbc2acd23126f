/*
 * Shows the inn's background as a front picture and, for one type of row, a back picture that
 * bobs. update() only names the pictures to load; they are placed in the load callbacks, which
 * work from the loaded picture's size. SSStart() makes both and dispose() lets go of them, and
 * before or after that update() does nothing.
 */
#include "view/scene/newHotel/HotelBg3D.h"

#include "platform/data/Strings.h"

#include "core/GameManager.h"
#include "gpu/image/CImage3D.h"
#include "model/tb/TbResourceManager.h"
#include "platform/tween/Tween.h"
#include "view/scene/newHotel/NewHotelScene.h"

namespace newHotel {

namespace {

constexpr int kBackedType = 1;
constexpr Duration kBobTime = 1.5s;
constexpr int kBobRepeats = 1000000;
constexpr double kBackRaise = 3;

}  // namespace

void HotelBg3D::SSStart() {
  back_ = add<CImage3D>("", 0, 0, [this](CImage3D& picture) { backLoaded(picture); });
  front_ = add<CImage3D>("", 0, 0, [this](CImage3D& picture) {
    fitWidth(picture);
    picture.setY(GameManager::stageHeight - GameManager::sceneBgY - picture.height() + GameManager::offsetY);
  });
  back_->setMouseEnabled(false);
  front_->setMouseEnabled(false);
  // The scene's answer may have come before the layer did.
  if (const int id = NewHotelScene::getInstance().backgroundId(); id > 0) update(id);
}

void HotelBg3D::update(int id) {
  if (!back_) return;
  id_ = id;
  // Ends the bob of the last background; otherwise backLoaded() would find it running and not
  // start one from the new rest height.
  Tween::kill(back_);
  back_->setY(0);
  const Value row = TbResourceManager::getFirstRow("SELECT type FROM t_system_inn_star WHERE background = ?", {id});
  const std::string front = NewHotelScene::getURL(concat("bg/", id));
  if (row["type"].toInt() == kBackedType) {
    back_->update(NewHotelScene::getURL(concat("bg/", id, "_1")));
  } else {
    back_->update("");
  }
  front_->update(front);
}

void HotelBg3D::fitWidth(CImage3D& picture) {
  const double stage = GameManager::stageWidth;
  if (picture.width() < stage) {
    // Scaled in proportion: 800 by 400 on a stage 1000 wide becomes 1000 by 500. A wider picture
    // keeps its size and runs over equally on both sides.
    picture.setSize(stage, picture.height() * stage / picture.width());
    picture.setX(0);
  } else {
    picture.setX((stage - picture.width()) / 2);
  }
}

void HotelBg3D::backLoaded(CImage3D& picture) {
  fitWidth(picture);
  backRest_ = (GameManager::stageHeight - picture.height()) / 2 - kBackRaise;
  picture.setY(backRest_);
  if (Tween::isTweening(back_)) return;
  tween(back_, kBobTime, {.y = backRest_ + MOVE_Y}, {.ease = Ease::QuadInOut, .repeat = kBobRepeats, .yoyo = true});
}

void HotelBg3D::dispose() {
  back_ = nullptr;
  front_ = nullptr;
  CSprite3D::dispose();
}

}  // namespace newHotel
