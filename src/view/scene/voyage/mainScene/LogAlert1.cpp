/*
 * Assembles the whole log dialog in its constructor: a strip with the two cities' name pictures
 * and an arrow between them, below it a scrolling column of events, and then the panel around
 * both. The log is read only here, and must not be null.
 */
#include "view/scene/voyage/mainScene/LogAlert1.h"

#include "ui/alert/PAlertPanel.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/dataModel/ShipingLogData.h"
#include "view/scene/voyage/dataModel/VoyageCities.h"
#include "view/scene/voyage/mainScene/ItemLog1.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"

namespace {

constexpr int kWidth = 790, kHeight = 460;
constexpr Point kStripAt{125, 70};
constexpr Point kFromAt{40, 18};
constexpr Point kArrowAt{250, 25};
constexpr Point kToAt{360, 18};
constexpr char kArrow[] = "assets/images/img/img_arrow_right.png";
constexpr Point kListAt{45, 175};
constexpr Size kList{790, 210};
constexpr double kRowGap = 55;

}  // namespace

LogAlert1::LogAlert1(const Ref<ShipingLogData>& log) : RSprite(true) {
  const auto& sheet = VoyageMainScene::getInstance().bigImages();
  // The pictures are placed relative to the strip, so moving kStripAt moves them together.
  const auto strip = addAt<RSprite>(kStripAt);
  if (sheet) strip->addChild(sheet->getNewBitmap("city_bg"));
  strip->addImage(kFromAt, VoyageCities::namePicture(log->from_city));
  strip->addImage(kArrowAt, kArrow);
  strip->addImage(kToAt, VoyageCities::namePicture(log->to_city));

  const auto rows = make<RSprite>();
  // Ends as the height of all rows: 3 events start at 0, 55 and 110 and leave 165, while 4 leave
  // 220, more than the list's 210.
  double y = 0;
  for (const std::string& event : log->event) {
    rows->addAt<ItemLog1>({0, y})->setData(event);
    y += kRowGap;
  }
  addAt<SVSimpleScroll>(kListAt, kList.width, kList.height, rows, y, true);
  const auto dialog = PAlertPanel::showMyPanel(kType, this, kWidth, kHeight, {.close = true});
  if (sheet) dialog->setTitle(sheet->getNewBitmap("title_log"));
  VoyageMainScene::getInstance().restBelowTop(dialog);
}
