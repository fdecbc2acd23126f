/*
 * Draws a city's plate, name and god-stone icon around its chart point and answers a press. A
 * press asks the server for the city's detail, and the answer opens a CityAlert.
 */
#include "view/scene/voyage/map/MapItem.h"

#include "model/UserDataManager.h"
#include "ui/message/RCircleLoading.h"
#include "ui/scroll/CardPress.h"
#include "view/scene/voyage/dataModel/MapCityData.h"
#include "view/scene/voyage/dataModel/VoyageCities.h"
#include "view/scene/voyage/map/CityAlert.h"
#include "view/scene/voyage/map/MapShowScene.h"

namespace {

// The plate is centred on the city's point of the chart.
constexpr Size kPlate{170, 64};
constexpr Point kNameAt{-75, -26};
constexpr Point kGodStoneAt{55, -62};

}  // namespace

MapItem::MapItem(int id) : RSprite(true), id(id) {
  MapShowScene& map = MapShowScene::getInstance();
  plate_ = addChild(make<Bitmap>());
  // The bitmap is still empty here, so the centring uses the fixed plate size: -85, -32.
  plate_->setPosition(-kPlate.width / 2, -kPlate.height / 2);
  addImage(kNameAt, VoyageCities::namePicture(id));
  godStone_ = addChild(map.getB("godstone", kGodStoneAt.x, kGodStoneAt.y));
  godStone_->setVisible(false);
  // Gives the plate its first picture.
  setSelect(false);
  bindCardPress(*this, {}, [this] { askDetail(); });
}

void MapItem::setSelect(bool on) {
  plate_->setBitmapData(MapShowScene::getInstance().getD(on ? "bg_cityName2" : "bg_cityName1"));
}

// Both conditions must hold: the feature is open to the player and the city has a kind above 0.
void MapItem::showGodStoneIcon(int kind, bool featureOpen) { godStone_->setVisible(featureOpen && kind > 0); }

bool MapItem::godStoneShown() const { return godStone_->visible(); }

void MapItem::askDetail() {
  // The alert is not kept here, because its constructor shows it at once.
  RCircleLoading::send(
      SHOW_CITY, {playerId(), id},
      {.success = guard([](const Value& content) { make<CityAlert>(make<MapCityData>(content["result"])); })});
}
