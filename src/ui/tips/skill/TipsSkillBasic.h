// The rows of a skill tooltip, in the order in which they are added.
#pragma once

#include "ui/tips/TipsElementsContainer.h"
#include "ui/tips/TipsElementsTools.h"

class TipsSkillBasic : public TipsElementsContainer {
 public:
  using TipsElementsContainer::TipsElementsContainer;

  // For the rows that are added afterwards.
  void setElementsWidth(double width) { elementsWidth_ = width; }

  void addHead();
  void addHead2();
  void addLine();
  void addAttr();
  void addEffect();
  void addEffectAttr();
  void addDesc();
  // All that usually follows the head.
  void addDetails();

 private:
  double elementsWidth_ = TipsElementsTools::ELEMENTS_WIDTH;
};
