// What the player sees while stationed in a city: its inside with the members walking about, the list of the five
// cities, the defenders' news, what holding the city earns, and the button to inspire it.
#pragma once

#include "core/scene/IUI.h"
#include "ui/base/RSprite.h"

class CityInteriorInfo;
class CityInteriorShow;
class InfoABManager;
class PBmpButton;

class ABDefendUI : public RSprite, public IUI {
 public:
  static ABDefendUI& getInstance() { return singleton<ABDefendUI>(); }

  ABDefendUI() : RSprite(true) {}

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override;
  void dispose() override;

  bool isShown() const { return shown_; }

 private:
  void build();
  void membersChanged();
  void cityChanged();

  bool shown_ = false;
  int cityId_ = 0;
  Weak<InfoABManager> manager_;
  Ref<CityInteriorShow> interior_;
  Ref<CityInteriorInfo> cities_;
  Ref<PBmpButton> inspire_;
};
