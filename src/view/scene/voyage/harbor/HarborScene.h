// The harbor of the port's city: the ships that lie there on the GPU layer, with a card for each trader, and the way
// back to the port.
#pragma once

#include <string>

#include "view/scene/BasicScene.h"

class HarborScene : public BasicScene {
 public:
  static constexpr char SHOW_STATION[] = "ShippingService.showStation";

  static HarborScene& getInstance() { return singleton<HarborScene>(); }

  HarborScene();
  ~HarborScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void close() override;
  void dispose() override;

  // The ship level of the player's own ship: the voyage state's, or the one asked for when the harbor was opened
  // without the voyage around it.
  int ownShipLevel() const;

 private:
  void onShow(const Value& data) override;
  void requestStation();

  Value record_;
  int ownShipLevel_ = 0;
  bool shown_ = false;
};
