// The rescue's tavern: its backdrop, the way out, help and the black market, over one of its two panels (war
// preparation and the loyalty hall). Its sheet is the one that those panels and their pop-ups cut their pictures from.
#pragma once

#include "core/scene/IScene.h"
#include "ui/base/RSprite.h"

class CBigImages;

namespace rescuegirls {

class IPanel;

class DrunkeryScene : public RSprite, public IScene {
 public:
  static constexpr int kStandBy = 0, kHall = 1;
  // The buttons at the top right, the market the leftmost, start so far from the screen's right and end this low.
  static constexpr double kTopButtonsFromRight = 270, kTopButtonsFoot = 84;

  static DrunkeryScene& getInstance() { return singleton<DrunkeryScene>(); }

  DrunkeryScene() : RSprite(true) {}

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override { dispose(); }
  void dispose() override;

  // Hides the panel shown and shows panel `id`; another number leaves none.
  void switchPanel(int id = kStandBy, const Value& data = {});
  int panelId() const { return panelId_; }

  Ref<CBigImages> bigImages;

 private:
  void build();
  void sheetReady();
  void openHelp() const;

  IPanel* panel_ = nullptr;
  int panelId_ = kStandBy;
  Ref<RSprite> panels_;
};

}  // namespace rescuegirls
