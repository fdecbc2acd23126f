// Sailing between two ports: over the sea of the GPU layer it shows the voyage's progress, the destination and the
// counters, and the helm game when the ship meets fog. A won helm game is reported; every voyage ends in a port.
#pragma once

#include <string>

#include "view/scene/BasicScene.h"

class CBigImages;
class CSpriteImageCache;
class HelmPanel;
class ProgressBarRed;

class SailingScene : public BasicScene {
 public:
  static constexpr char SEND_TYPE[] = "ShippingService.seawayQte";
  static constexpr Size kHelmSize{470, 400};
  static constexpr Duration kHelmFadeIn = 2s;
  static constexpr Duration kHelmFadeOut = 1s;

  static SailingScene& getInstance() { return singleton<SailingScene>(); }

  SailingScene();
  ~SailingScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  Ref<BitmapData> getD(const std::string& name) const;
  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;
  void setPort(int id);
  void showHelmPanel(bool show);
  // Reports a won helm game.
  void sendHandler();
  // The destination shown: the chosen city when the voyage opens in fog, else the server's.
  static int destinationOf(const Value& record, int chosen, int stateCity);

  bool startHelmBoo = false;  // While set, the voyage's countdown stands still.
  int toCity = 0;             // The city chosen on the sea map.
  Ref<ProgressBarRed> _expBar;
  int _id = 0;
  const Ref<HelmPanel>& helmPanel() const { return helm_; }

 private:
  void onShow(const Value& data) override;
  void build();
  void endHelm(int city);
  void endHelmInServersCity();

  Value record_;
  Ref<CBigImages> sheet_;
  Ref<CSpriteImageCache> port_;
  Ref<HelmPanel> helm_;
};
