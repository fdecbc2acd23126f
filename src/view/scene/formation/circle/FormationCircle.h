// The board of a formation: its 3, 5 or 7 positions, joined by lines.
#pragma once

#include "view/scene/formation/circle/ItemIcon.h"

struct FormationInfo;

class FormationCircle : public CSprite3D {
 public:
  static constexpr Point kCenter{350, 300};

  // Positions count from 1.
  explicit FormationCircle(std::function<void(int position)> onTap);

  // Builds empty positions. A size that has no layout changes nothing.
  void updateType(int size);
  // Shows the heroes that the formation asks for, and the disciples who stand on it.
  void bindFormationData(const FormationInfo& info);

  const std::vector<Ref<ItemIcon>>& itemIconList() const { return icons_; }

 private:
  const std::function<void(int)> onTap_;
  Ref<CSprite3D> content_;
  std::vector<Ref<ItemIcon>> icons_;
};
