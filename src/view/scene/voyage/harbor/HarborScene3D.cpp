/*
 * Draws the harbor in two independent loads: the backdrop picture, repeated sideways, and the sea
 * atlas, whose arrival starts build. build adds clouds, islands, ships, reefs and plants in that
 * order, and later additions are drawn in front of earlier ones. The ships come from the server
 * record, with the player's own put at the head of the list. Tapping a ship brings up the one
 * shared ShipTips card, set to that ship's user.
 */
#include "view/scene/voyage/harbor/HarborScene3D.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "gpu/tips/CTips3D.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "view/scene/voyage/harbor/HarborScene.h"
#include "view/scene/voyage/harbor/ShipTips.h"
#include "view/scene/voyage/sailing/Ship3D.h"

namespace {

constexpr char kBackdrop[] = "assets/images/ui/voyage/bg_sea";
constexpr char kSeaAtlas[] = "assets/images/ui/voyage/sea";
constexpr char kMovieAtlas[] = "assets/images/ui/voyage/seamovie";
constexpr int kDecorCount = 22;
constexpr int kReefCount = 32;
constexpr int kFarX = 10000;

}  // namespace

// Even indexes fill the upper row and odd ones the lower, two ships to a column: index 0 lies at
// (200, 400), index 1 at (200, 600) and index 3 at (520, 600).
Point HarborScene3D::shipAt(int index) { return {std::floor(index / 2.0) * 320 + 200, (index % 2) * 200.0 + 400}; }

void HarborScene3D::SSStart(const Value& record) {
  record_ = record;
  add<CImage3D>(
      kBackdrop, 0, 0,
      [this](CImage3D& backdrop) {
        // The copies share the loaded texture, so they can be made only in this callback; 22 of
        // them at 750 apart reach 16500 across. Each goes in at position 0, behind anything build
        // may already have added, and the picture that brought the texture is then hidden.
        for (int i = 0; i < kBackdropCopies; ++i) {
          const auto copy = make<CImageTextture3D>(backdrop.texture(), false, i * kBackdropSpan, 0);
          addChildAt(copy, 0);
        }
        backdrop.setVisible(false);
      },
      BlendMode::None);
  // movies_ is set before the sea atlas is opened, because build, started by that atlas, hands it
  // to each ship.
  movies_ = CTextureAtlas::open(*this, kMovieAtlas);
  atlas_ = CTextureAtlas::open(*this, kSeaAtlas, [this] { build(); });
}

void HarborScene3D::placeDecor(const std::string& prefix, int variants, int count, int onScreen, double y,
                               bool bottomEdge) {
  for (int i = 0; i < count; ++i) {
    // The first onScreen pictures are placed within the stage width so that the view is not left
    // bare; the others scatter as far as kFarX. Of the 32 reefs, 4 are held to the stage.
    const int x = RTools::random(0, i < onScreen ? GameManager::stageWidth : kFarX);
    const auto picture = add<CImageTextture3D>(atlas_->texture(concat(prefix, RTools::random(1, variants))));
    // With bottomEdge, y is where the picture stands rather than its top: an island 100 high with
    // y 370 starts at 270, plus the stage offset.
    picture->setPosition(x, (bottomEdge ? y - picture->height() : y) + GameManager::offsetY);
  }
}

void HarborScene3D::build() {
  placeDecor("云", 2, kDecorCount, 3, 20, false);
  placeDecor("小岛", 4, kDecorCount, 3, 370, true);

  // The player's own ship first; the record's list takes it too.
  const UserDataManager& player = UserDataManager::getInstance();
  Value ships = Value::list({Value::object({{"uid", player.uid},
                                            {"ship_level", HarborScene::getInstance().ownShipLevel()},
                                            {"zm_name", player.name},
                                            {"level", player.level}})});
  // The others follow the player, who therefore takes index 0 and the place shipAt(0). The joined
  // list is written back into record_, so build must run once per record; a second run would list
  // the player twice.
  for (const Value& ship : record_["other_ship"]) ships.push(ship);
  record_.set("other_ship", ships);
  for (size_t i = 0; i < ships.size(); ++i) {
    const Value& entry = ships[i];
    const Point at = shipAt(static_cast<int>(i));
    const auto ship =
        addAt<Ship3D>({at.x + GameManager::offsetX, at.y + GameManager::offsetY}, entry["ship_level"].toInt(),
                      entry["zm_name"].toString(), entry["level"].toInt(), false, movies_);
    // The harbour does not scroll: a ship whose label the stage does not hold whole lies beyond its edge, and stays
    // unseen, where its owner's name would have stood cut by the edge.
    if (ship->x() + ship->labelWidth() / 2 > StageArea::shown().width) ship->setVisible(false);
    // The id is copied because the tap comes long after build has returned, when entry and the
    // list it refers to are gone.
    const int uid = entry["uid"].toInt();
    CTips3D::binding(ship, [uid]() -> Ref<DisplayObject> {
      ShipTips& card = ShipTips::getInstance();
      // All ships share this card, so the user is set at each tap, before the card is handed over.
      card.setUserId(uid);
      return Ref<DisplayObject>(&card);
    });
  }

  // Added after the ships, so the reefs and the plants stand in front of them.
  placeDecor("礁石", 3, kReefCount, 4, 620, false);
  const auto plants = add<CImageTextture3D>(atlas_->texture("近景植物"));
  plants->setPosition(0, GameManager::stageHeight - plants->height());
}

void HarborScene3D::dispose() {
  // The base class is disposed while the atlases are still held, and their references are dropped
  // afterwards.
  CSprite3D::dispose();
  record_ = Value();
  atlas_ = nullptr;
  movies_ = nullptr;
}
