// The line-up tab: three position cards over the strip of the other disciples, rearranged by dragging. The view changes
// only when the server has agreed to a move.
#pragma once

#include "ui/base/RSprite.h"

class LineupMovePanel;
class LineupWorkBox;
struct InfoDiziNpc;

class TabLineup : public RSprite {
 public:
  TabLineup();

 private:
  void addCard(int position);
  void listArrived();
  void showCards();
  void dragWorkToFree(const InfoDiziNpc& disciple);
  // Position 0 is the strip.
  void move(int npcID, int position);
  void showMove(const Ref<InfoDiziNpc>& mover, const Ref<InfoDiziNpc>& displaced);

  int listsArrived_ = 0;
  std::vector<Ref<LineupWorkBox>> cards_;
  Ref<LineupMovePanel> strip_;
  Ref<TextField> totalPower_;
};
