// The detail of a city on the sea map: the goods traded there, the cost of the voyage, and the go button, which only
// a neighbour of the port enables.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
struct MapCityData;

class CityAlert : public RSprite {
 public:
  static constexpr char kType[] = "alert_voyage_city_detail";
  static constexpr double kCellGap = 160;
  static constexpr int kPerRow = 4;
  // From this ship picture on, a row fills from the right.
  static constexpr int kRightToLeftIcon = 6;

  // Builds the dialog and shows it at once.
  explicit CityAlert(const Ref<MapCityData>& city);

  // Where the goods of that index stand among the cells.
  static Point cellAt(int index, int shipIcon);

 private:
  void go();

  Ref<MapCityData> city_;
  Weak<PAlertPanel> dialog_;
};
