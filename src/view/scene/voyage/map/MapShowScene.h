// The sea map, from which the player sets sail: the chart of the cities, the way back to the port, the balances and
// the convoy button. It receives the departure's answer and hands the voyage to sailing.
#pragma once

#include <string>

#include "view/scene/BasicScene.h"

class CBigImages;
class ConvoyButton;
class MapBG;
class PBmpButton;

class MapShowScene : public BasicScene {
 public:
  static constexpr char START_SEAWAY[] = "ShippingService.startSeaway";
  static constexpr int kGuide = 2033;
  static constexpr char kBackMask[] = "203311_1";

  // The escort protection left at the last convoy answer: -1 before any, 0 without protection. It outlives the map.
  static inline int protect_left_time = -1;

  static MapShowScene& getInstance() { return singleton<MapShowScene>(); }

  MapShowScene();
  ~MapShowScene() override;

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  const Ref<CBigImages>& bigImages() const { return sheet_; }
  Ref<BitmapData> getD(const std::string& name) const;
  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) const;
  const Ref<MapBG>& chart() const { return chart_; }

 private:
  void onShow(const Value& data) override;
  void build();
  void back();
  // Whether a city's plate stands beside the way back's top, where the bubble of its low arrow would lie.
  bool cityBesideBack() const;

  Ref<CBigImages> sheet_;
  Ref<RSprite> holder_;
  Ref<MapBG> chart_;
  Ref<PBmpButton> back_;
  Ref<ConvoyButton> convoy_;
  UniqueHandle guideTimer_;
};
