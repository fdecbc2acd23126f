/*
 * Shows one city's goods, voyage costs and a go button in a dialog that the constructor itself
 * opens. The goods become cells in a scroll area, laid out by cellAt() in a direction that depends
 * on the ship's picture. go() closes the dialog, notes the destination in SailingScene and sends
 * the request, whose answer goes to MapShowScene.
 */
#include "view/scene/voyage/map/CityAlert.h"
#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "core/rtools/Html.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/voyage/VoyageBoatLevelTb.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "view/scene/voyage/dataModel/LoginDataManger.h"
#include "view/scene/voyage/dataModel/MainVoyageData.h"
#include "view/scene/voyage/dataModel/MapCityData.h"
#include "view/scene/voyage/dataModel/VoyageCities.h"
#include "view/scene/voyage/map/ItemCityGood.h"
#include "view/scene/voyage/map/MapShowScene.h"
#include "view/scene/voyage/sailing/SailingScene.h"

namespace {

constexpr int kWidth = 720, kHeight = 590;
constexpr int kTokenCost = 37045, kSilverCost = 37031;
constexpr Point kNameAt{285, 60};
constexpr Point kPanelAt{40, 115};
constexpr Size kPanel{640, 325};
constexpr Point kScrollAt{65, 128};
constexpr Size kScroll{590, 300};
constexpr Point kDecorAt{40, 440};
constexpr double kShipAboveBottom = 18;
constexpr Point kTokenAt{290, 455};
constexpr Point kSilverAt{290, 495};
constexpr double kSilverIconGap = 4;
constexpr Point kGoAt{530, 500};
constexpr double kCostsRight = kGoAt.x - 10;
constexpr char kSilverIcon[] = "assets/images/img/icon_silver_small.png";
const LabelStyle kTextStyle{.color = 0x530E06, .size = 24};
constexpr char kCostColor[] = "#FF6204";

// Gives 0 when there is no login state or no table row for the ship's level. The constructor then
// draws no ship, and cellAt() fills from the left.
int shipIcon() {
  const auto& state = LoginDataManger::getInstance().data();
  const auto ship = state ? TbResourceManager::getTb<VoyageBoatLevelTb>(state->ship_level) : nullptr;
  return ship ? ship->icon : 0;
}

}  // namespace

// Index 5 is column 1 of row 1: with icon 3 it stands at 160, 160, and with icon 6, counted from
// the right, at 320, 160.
Point CityAlert::cellAt(int index, int icon) {
  const int column = index % kPerRow;
  const double x = icon < kRightToLeftIcon ? column * kCellGap : (kPerRow - 1 - column) * kCellGap;
  return {x, static_cast<double>(index / kPerRow) * kCellGap};
}

CityAlert::CityAlert(const Ref<MapCityData>& city) : RSprite(true), city_(city) {
  MapShowScene& map = MapShowScene::getInstance();
  addImage(kNameAt, VoyageCities::namePicture(city_->to_city));
  addAt<PGrid9BasicPanel>(kPanelAt, kPanel.width, kPanel.height, Padding(10), "assets/images/img/img_guid9_4",
                          "img_guid9_4");
  const int icon = shipIcon();
  const auto cells = make<RSprite>();
  for (size_t i = 0; i < city_->goods_info.size(); ++i) {
    cells->addAt<ItemCityGood>(cellAt(static_cast<int>(i), icon), city_->goods_info[i]);
  }
  // Whole-number division rounds up to full rows: five goods give 8 / 4 = 2 rows and a content
  // height of 320, while no goods give 0.
  const double rows = (city_->goods_info.size() + kPerRow - 1) / kPerRow;
  addAt<SVSimpleScroll>(kScrollAt, kScroll.width, kScroll.height, cells, rows * kCellGap, true);

  addChild(map.getB("alert/mo", kDecorAt.x, kDecorAt.y));
  if (icon > 0) {
    add<PSwfBitmap>(concat("assets/images/ui/voyage/common/ship/", icon, ".png"), kDecorAt.x, 0, [](PSwfBitmap& ship) {
      // Within the strip under the goods, whose last row a tall ship's sails covered.
      const double room = kHeight - kShipAboveBottom - kDecorAt.y;
      // Back to full size first, so that the height measured next is the picture's own. The room
      // is 590 - 18 - 440 = 132: a ship 200 high is scaled by 0.66, and its y becomes 440. A lower
      // ship keeps its size and stands on the same base line.
      ship.setScale(1);
      if (ship.height() > room) ship.setScale(room / ship.height());
      ship.setY(kHeight - kShipAboveBottom - ship.height());
    });
  }
  // The costs keep to the room before the Go button: the token's line is set smaller to it, and the silver's line,
  // caption, icon and amount, as a whole.
  LabelStyle tokenStyle = kTextStyle;
  tokenStyle.width = kCostsRight - kTokenAt.x;
  addLabel(kTokenAt, Lan::t(kTokenCost) + RTools::plainInColor(std::to_string(city_->cost_token), kCostColor),
           tokenStyle);
  const auto silverLine = addAt<RSprite>(kSilverAt);
  const auto silver = silverLine->addLabel({}, Lan::t(kSilverCost), kTextStyle);
  // The icon follows the measured caption, since the caption's length depends on the language.
  const double iconX = silver->textWidth() + kSilverIconGap;
  silverLine->addImage({iconX, 0}, kSilverIcon);
  const auto amount = silverLine->addLabel(
      {iconX + 40, 0}, RTools::plainInColor(std::to_string(city_->cost_silver), kCostColor), kTextStyle);
  const double lineWidth = amount->x() + amount->width();
  if (lineWidth > kCostsRight - kSilverAt.x) silverLine->setScale((kCostsRight - kSilverAt.x) / lineWidth);
  const auto goButton = addAt<PBmpButton>(kGoAt, map.bigImages(), "alert/btn_go", [this] { go(); });
  goButton->setEnabled(city_->canSail());
  // Held weakly, so this panel does not keep its own dialog alive; go() has to lock it before
  // closing.
  dialog_ = PAlertPanel::showMyPanel(kType, this, kWidth, kHeight, {.close = true});
}

void CityAlert::go() {
  if (const auto dialog = dialog_.lock()) dialog->forceClose();
  const int city = city_->to_city;
  // Set before the request goes out, so the destination is in place when the answer is handled.
  SailingScene::getInstance().toCity = city;
  PHPServer::getInstance().sendData(MapShowScene::START_SEAWAY, {playerId(), city},
                                    {.success = [](const Value& content) {
                                      // Captures nothing of this panel, whose dialog is already
                                      // closed when the answer comes.
                                      MapShowScene::getInstance().callBack(MapShowScene::START_SEAWAY, content);
                                    }});
}
