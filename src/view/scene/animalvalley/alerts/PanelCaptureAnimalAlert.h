// The pet that a search of the valley found: its picture and name, the position it suits, its attributes and the
// resource it favours, with the buttons to capture or release it. The panel is left only by one of those.
#pragma once

#include "ui/base/RSprite.h"
#include "view/scene/animalvalley/alerts/IAnimalCapturePanel.h"

class PAlertPanel;
struct PetTb;

class PanelCaptureAnimalAlert : public RSprite, public IAnimalCapturePanel {
 public:
  static constexpr int kGuide = 2071, kCapturePoint = 207108;

  struct Row {
    std::string heading;
    int value = 0;
  };
  // The picture of the line-up position a pet suits; none for another number.
  static const char* positionPicture(int position);
  // The attribute rows that a class of pet shows; an unknown class none.
  static std::vector<Row> attributeRows(const PetTb& pet);
  // The html that names the resource a pet favours, or nothing when it favours none.
  static std::string favourText(const std::string& addResourceId);

  // Without the valley's sheet nothing opens.
  static Ref<PanelCaptureAnimalAlert> open(int petId, Action onClose = {});

  PanelCaptureAnimalAlert(int petId, Action onClose);
  void close() override;
  void dispose() override;

 private:
  Weak<PAlertPanel> dialog_;
};
