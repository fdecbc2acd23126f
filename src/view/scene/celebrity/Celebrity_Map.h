// The map of the celebrity house on the GPU layer: a background wider than the window that the player drags sideways,
// with one button for each of the eleven areas. A tap on an area opens its panel over the dimmed map.
#pragma once

#include <array>

#include "gpu/base/CSprite3D.h"
#include "model/celebrity/InfoMingren.h"

class CImage3D;
class CTextureAtlas;
class Celebrity_City_Panel;
class Quad;
class SEaseDrag;

class Celebrity_Map : public CSprite3D {
 public:
  class Btn;

  // What an area button holds and the area panel shows.
  struct AreaData {
    int index = 0;
    InfoMingren::Teachers arr;
  };

  static constexpr int kGuideHouse = 1018, kGuideInvite = 1020, kGuideExchange = 1028;
  static constexpr int kAreaPoints[] = {101811, 102002, 102811};

  Celebrity_Map();
  ~Celebrity_Map() override;

  void initPanel(Ref<CTextureAtlas> atlas, Ref<CImage3D> background);
  // Redraws the area buttons from the house's record; with `boo`, also the open panel's cards after an invitation.
  void update(bool boo = false);
  void setMouse(bool on);
  void addMsk(bool on);
  void showCityPanel(const AreaData& record);
  // The area panel has closed itself.
  void forgetPanel();
  void dispose() override;

  const Ref<CSprite3D>& mapLayer() const { return map; }
  const Ref<Celebrity_City_Panel>& panel() const { return panel_; }
  Btn* areaButton(int area) const;

 private:
  void areaTapped(int area);

  Ref<CSprite3D> map;
  Ref<CTextureAtlas> atlas_;
  Ref<SEaseDrag> drag_;
  Ref<Quad> dim_;
  std::array<Ref<Btn>, InfoMingren::kAreaCount> buttons_;
  Ref<Celebrity_City_Panel> panel_;
  UniqueHandle glide_;
};
