// The automatic search of one hill in one dialog of three steps that replace each other: what the hill may yield and
// the start, the time left with the finish for gold, and the finds to collect.
#pragma once

#include "ui/base/RSprite.h"

class PAlertPanel;
struct AnimalBtnData;

class AutoDiscoveryAlert : public RSprite {
 public:
  static constexpr char SERVICE_AUTO_FIND[] = "PetService.autoFind";
  static constexpr char SERVICE_GET_AWARD[] = "PetService.getFindAward";

  static AutoDiscoveryAlert& getInstance() { return singleton<AutoDiscoveryAlert>(); }
  // The step that a hill's record stands at: 1 to start, 2 running, 3 to collect.
  static int stepFor(const AnimalBtnData& hill);

  AutoDiscoveryAlert() : RSprite(true) {}
  // Opens the dialog on that hill's step; without a record, on no step.
  void showAlert(const Ref<AnimalBtnData>& hill);
  // Shows step 1, 2 or 3 for the record; another number shows none. Nothing before the dialog has opened.
  void switchPanel(int step, const Ref<AnimalBtnData>& hill = nullptr);
  void hideAlert();
  bool isOpen() const { return static_cast<bool>(dialog_); }
  void dispose() override;

 private:
  Weak<PAlertPanel> dialog_;
  Ref<RSprite> step_;
  bool opened_ = false;
};
