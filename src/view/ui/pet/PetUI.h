// The pet window: asks for the pet page, loads the window's sheets, and hosts the line-up, training, soul and
// potential tabs and the catalogue. Each opening has a page model and a request sender of its own.
#pragma once

#include <string>

#include "view/ui/BasicUI.h"

class BigImagesManager;
class InfoPetManager;
class PetControl;
class RTabListPanel;
struct InfoSystemJump;

class PetUI : public BasicUI {
 public:
  static constexpr char kLineup[] = "lineup";
  static constexpr char kTrain[] = "train";
  static constexpr char kSoul[] = "soul";
  static constexpr char kPotential[] = "potential";
  static constexpr int kPotentialFeature = 7010;
  static constexpr int kPotentialGuidePoint = 108202;

  static PetUI& getInstance() { return singleton<PetUI>(); }

  void dispose() override;
  // Selects that tab and shows its view; nothing for the tab already shown.
  void changeTabPanel(const std::string& type);
  // The tab that a jump key opens on: empty for a key that names none.
  static std::string tabOfJump(const std::string& key);

  Ref<InfoPetManager> infoManager;
  Ref<PetControl> control;
  Ref<BigImagesManager> bigImagesManager;

 protected:
  void onShow(const Value& data) override;
  void onBtnClose() override;

 private:
  void pageArrived();
  void build();
  void showHelp();

  Ref<InfoSystemJump> jump_;
  Ref<RTabListPanel> tabs_;
  Ref<RSprite> page_;
  std::string tabType_;
};
