// The roster: covers the disciple screen until the player picks a disciple from outside the line-up, or closes it.
#pragma once

#include "view/ui/dizi/roster/ListRoleBar.h"

class SVSimpleScroll;

class DiziRoleListPanel : public RSprite {
 public:
  static Ref<DiziRoleListPanel> open(RosterKind kind, ListRoleBar::PickHandler onPick);

  DiziRoleListPanel(RosterKind kind, ListRoleBar::PickHandler onPick);

 private:
  void addTabs();
  void showTab(const std::string& type);
  void showList(const std::vector<Ref<InfoDiziNpc>>& disciples);
  void showRecruitHint();
  void pick(const InfoDiziNpc& disciple);
  // Offers the last row that the window shows to the tutorial's step of picking a disciple.
  void offerPick();

  const RosterKind kind_;
  const ListRoleBar::PickHandler onPick_;
  Ref<TextField> count_;
  Ref<RSprite> rows_;
  Ref<SVSimpleScroll> scroller_;
  Ref<DisplayObject> highlight_;
  int rowCount_ = 0;
};
