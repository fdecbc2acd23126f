/*
 * Builds the GPU layers of the ladder scene and shares the frame sources of its figures. SSStart
 * creates the pictures, the cliff and the own figure; addMainPlayer then fills that figure from
 * the scene's reply, so it must run after SSStart and before dispose, which drops the figure.
 */
#include "view/scene/huashanTop/HuashanTop3D.h"

#include <cmath>

#include "core/GameManager.h"
#include "gpu/figure/LoadPlayer3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/texture/TextureCacheManager.h"
#include "model/UserDataManager.h"
#include "view/game/festival/SeasonEffectManager.h"
#include "view/guide/GuideManager.h"
#include "view/scene/huashanTop/CliffSprite.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanTop/ItemPlayer3D.h"

namespace {

constexpr double kCliffFromRight = 640;
constexpr double kShiftBeyond = 130;
constexpr double kOwnFigureX = 150, kOwnFigureHeight = 425;

}  // namespace

void HuashanTop3D::SSStart() {
  TextureCacheManager::getInstance().creation(1024, 512);
  const std::string variant = UserDataManager::getInstance().main_scene_type > 0 ? "2" : "";
  left_ = add<CImage3D>("assets/images/ui/huashanTop/bg_left" + variant + ".swf", 0, 0,
                        [this] { SeasonEffectManager::getInstance().setUp(*this, GameManager::windowsWidth); });
  left_->setMouseEnabled(false);
  bg_ = make<CImage3D>("assets/images/ui/huashanTop/bg" + variant + ".swf", 0, 0, [this] { place(); }, BlendMode::None);
  bg_->setMouseEnabled(false);
  // Goes in at the bottom, since the left scenery is already a child and would otherwise be
  // covered.
  addChildAt(bg_, 0);
  cliffSprite = add<CliffSprite>();
  cliffSprite->initPanel();
  cliffSprite->setX(GameManager::windowsWidth - kCliffFromRight);
  cliffSprite->setBackground(bg_);
  own_ = add<ItemPlayer3D>(1);
}

// Runs from the background's load callback because it needs that picture's size. A background more
// than 130 wider than the window moves the scenery a further 130 left: 1200 in a window of 1000
// gives -100 - 130 = -230, while 1100 gives just -50.
void HuashanTop3D::place() {
  const double width = GameManager::windowsWidth, height = GameManager::windowsHeight;
  const double shift = bg_->width() - width > kShiftBeyond ? kShiftBeyond : 0;
  left_->setPosition(std::floor((width - bg_->width()) / 2) - shift, std::floor((height - bg_->height()) / 2));
  own_->setPosition(kOwnFigureX, std::floor((height - kOwnFigureHeight) / 2));
}

void HuashanTop3D::addMainPlayer() {
  const Value& reply = HuashanTop::getInstance().data;
  const UserDataManager& player = UserDataManager::getInstance();
  PlayerData own(Value::object({{"uid", player.uid},
                                {"zm_name", reply["zm_name"]},
                                {"level", reply["level"]},
                                {"rank", reply["rank"]},
                                {"zm_icon_id", Value(player.iconID).toInt()}}));
  own_->update(own);
}

Ref<LoadPlayer3D> HuashanTop3D::getPlayerLoad(int figureId) {
  // A reference to the map's slot, so the source made below is stored there and a later call with
  // the same id neither makes nor loads another.
  auto& source = playerLoadList[std::to_string(figureId)];
  if (!source) {
    source = make<LoadPlayer3D>(figureId);
    source->load();
  }
  return source;
}

void HuashanTop3D::dispose() {
  GuideManager::getInstance().clear({HuashanTop::kCliffPoint});
  for (auto& [id, source] : playerLoadList) source->dispose();
  playerLoadList.clear();
  SeasonEffectManager::getInstance().dispose();
  CSprite3D::dispose();
  bg_ = left_ = nullptr;
  own_ = nullptr;
  cliffSprite = nullptr;
}
