/*
 * Holds both views at the same point and hands each record only to the view on show. The view is
 * switched first, so a call without a record still changes what the player sees.
 */
#include "view/ui/cangjingge/widgets/XiuLianRt.h"

#include "model/skill/InfoSkillLevelUp.h"
#include "platform/display/Bitmap.h"
#include "ui/rtools/Display.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"
#include "view/ui/cangjingge/widgets/PanelRtBreak.h"
#include "view/ui/cangjingge/widgets/PanelRtMingren.h"

namespace {

constexpr Point kViewsAt{15, 15};

}  // namespace

XiuLianRt::XiuLianRt(double x, double y, ICultivationImages* host) : RSprite(true) {
  ICultivationImages& images = host ? *host : pavilionImages();
  addChild(images.getB("cangJingge/bg/bg", 0, 0));
  RspMingren = addAt<PanelRtMingren>(kViewsAt, &images);
  RspBreak = addAt<PanelRtBreak>(kViewsAt, &images);
  // The first argument is the view to show: the panel starts on the break-through view until
  // update() chooses.
  RTools::showInstead(*RspBreak, *RspMingren);
  setPosition(x, y);
}

void XiuLianRt::update(const InfoSkillLevelUp* information, bool isBreak) {
  isBreak ? RTools::showInstead(*RspBreak, *RspMingren) : RTools::showInstead(*RspMingren, *RspBreak);
  if (!information) return;
  if (isBreak) {
    RspBreak->update(information);
  } else {
    RspMingren->update(*information);
  }
}

void XiuLianRt::dispose() {
  RSprite::dispose();
  RspMingren.reset();
  RspBreak.reset();
}
