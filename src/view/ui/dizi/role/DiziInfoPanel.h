// The details of a disciple: aptitude, the six stats, mind-state, and what the alliance adds.
#pragma once

#include "ui/base/RSprite.h"

class QualifiedStarLevel;
struct InfoDiziNpc;

class DiziInfoPanel : public RSprite {
 public:
  DiziInfoPanel();

  // The record may be missing.
  void show(Arg<InfoDiziNpc> disciple);
  void hide() { setVisible(false); }

 private:
  void addSection(double y, const std::string& heading);
  // A caption from the sheet; gives the text beside it.
  Ref<TextField> addRow(Point at, const std::string& caption, double right = 0);  // A value fits left of `right`.
  void showStats(Arg<const InfoDiziNpc> disciple);
  void showAlliance(Arg<const InfoDiziNpc> disciple);

  Ref<QualifiedStarLevel> stars_;
  std::vector<Ref<TextField>> stats_;
  Ref<TextField> mindState_;
  Ref<TextField> allianceName_;
  Ref<TextField> allianceLevel_;
  std::vector<Ref<TextField>> allianceBonuses_;
};
