// Base of the pages of the three kinds of training.
#pragma once

#include "model/disciple/InfoDiziNpc.h"
#include "ui/base/RSprite.h"

class ITrainTab : public RSprite {
 public:
  static constexpr Size kSize{370, 332};

  // Without a disciple the page hides.
  void show(Ref<InfoDiziNpc> disciple);
  void hide() { setVisible(false); }

 protected:
  ITrainTab() : RSprite(true) {}

  // Redraws for `disciple_`.
  virtual void infoChange() = 0;

  bool showsSectLeader() const;
  // A wrapped text that stands in the place of the controls.
  Ref<TextField> addNotice(std::string html, double width);
  // For an answer that has changed a disciple: redraws the tab if he is still the one shown.
  static void announceChange(int npcID);

  Ref<InfoDiziNpc> disciple_;
};
