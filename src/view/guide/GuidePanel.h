// The tutorial's bobbing arrow bubble. It lives in its target's parent, on either layer, and follows the target. Its
// box stands where it fits on the screen and hides no text or control: on the asked side where it can, and once
// placed, on the side it took while that side still holds it.
#pragma once

#include "ui/base/RSprite.h"
#include "view/guide/InfoGuideSingleData.h"

class GuidePanel : public RSprite {
 public:
  GuidePanel(std::string text, InfoGuideSingleData record);

  // Whether this very bubble is what the arguments ask for.
  bool shows(const std::string& text, const InfoGuideSingleData& record) const;
  // Shows the bubble at its target, or hides it while its target is gone, cut away or under a dialog opened after its
  // screen; done on every frame as well.
  void follow();
  // What it points at, and says there.
  const DisplayObject* target() const { return record_.object.get(); }
  const std::string& text() const { return text_; }
  // Where its arrow ends, in its own coordinates, as far as it stands from its box: the origin, or a little past it.
  Point arrowTip() const;
  // Its box on the screen, as far as it bobs either way; its arrow aside.
  Rect boxAsFarAsItBobs() const;

 private:
  // The side of the tip on which the box stands, and how far it is slid along that side.
  struct Place {
    GuideDirection direction = GuideDirection::None;
    double shift = 0;
    double reach = 0;  // How much further from the tip than its side's own place the box stands, the arrow longer.
    bool operator==(const Place&) const = default;
  };

  void build(Place place);
  Place placeFor(const DisplayObject& target) const;

  const std::string text_;
  const InfoGuideSingleData record_;
  Place shown_;
  bool placed_ = false;       // Once the place is first looked for: the bubble stands as asked till then.
  bool placeOnShow_ = false;  // Hidden since the last look: it looks again as soon as it shows.
  int frames_ = 0;
  Ref<RSprite> content_;
};
