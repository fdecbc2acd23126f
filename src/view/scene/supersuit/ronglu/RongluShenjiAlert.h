// The chooser of what training melts: up to five pieces and material units, with the experience and silver that
// they are expected to bring. It works on a copy of the circle's pick, which only its confirm hands back.
#pragma once

#include <functional>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/supersuit/model/InfoMatterFDZS.h"

class BitmapData;
class CBigImages;
class PAlertPanel;

class RongluShenjiAlert : public RSprite {
 public:
  using Selection = std::vector<Ref<InfoMatterFDZS>>;
  using Confirm = std::function<void(const Selection&)>;

  RongluShenjiAlert(std::vector<Ref<InfoMatterFDZS>> entries, Selection picked, Confirm onConfirm);

  // The ticks of this opening.
  const Selection& choseArr() const { return choseArr_; }
  bool isChosen(const InfoMatterFDZS& entry) const;
  bool isFull() const;
  void setChosen(const Ref<InfoMatterFDZS>& entry, bool chosen);

 private:
  void open();
  void recount();
  void confirm();

  std::vector<Ref<InfoMatterFDZS>> entries_;
  Selection choseArr_;
  Confirm onConfirm_;
  Ref<CBigImages> sheet_;
  Ref<BitmapData> item_bmd_;
  Ref<TextField> silver_;
  Ref<TextField> exp_;
  Weak<PAlertPanel> dialog_;
};
