/*
 * Starts the GPU side of the house in two steps: the background is made at once, while the map and
 * the house's initSever wait for the atlas callback.
 */
#include "view/scene/celebrity/CelebrityHouseScene3D.h"

#include "gpu/image/CImage3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/texture/TextureCacheManager.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"
#include "view/scene/celebrity/Celebrity_Map.h"

namespace {

constexpr char kBackground[] = "assets/images/ui/celebrityHouse/big_Bg";
constexpr char kAtlas[] = "assets/images/ui/celebrityHouse/1";

}  // namespace

void CelebrityHouseScene3D::SSStart() {
  TextureCacheManager::getInstance().creation(1024, 1024);
  // The background waits in the map, which is made once the atlas is there.
  background_ = make<CImage3D>(kBackground, 0, 0, CImage3D::Handler{}, BlendMode::None);
  bigTexture = CTextureAtlas::open(*this, kAtlas, [this] {
    celebrity_Map = add<Celebrity_Map>();
    celebrity_Map->initPanel(bigTexture, background_);
    CelebrityHouseScene::getInstance().initSever();
  });
}

void CelebrityHouseScene3D::dispose() {
  // The map is made in the atlas callback, so a scene disposed before that has none.
  if (celebrity_Map) celebrity_Map->dispose();
  CSprite3D::dispose();
  celebrity_Map = nullptr;
  background_ = nullptr;
  // The atlas reference is static and would outlast the scene if it were not dropped here.
  bigTexture = nullptr;
}
