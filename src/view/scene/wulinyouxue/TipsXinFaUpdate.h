// The tip of a ball of the inner-art graph: the inner art, its price in yiqi and the study button. One instance,
// which no container frees: the sect choice frees it with dispose2().
#pragma once

#include "ui/tips/BasicTips.h"
#include "view/scene/wulinyouxue/XinfaBranch.h"

class ItemBall;
class ItemTipsYiqiElement;
class TipsBgContainer;
class TipsElementsContainer;
struct XinfaTb;

class TipsXinFaUpdate : public BasicTips {
 public:
  static TipsXinFaUpdate& getInstance();
  static void dispose2();

  // Rebuilds the content and shows it at the pointer.
  Ref<BasicTips> show(const Ref<XinfaTb>& info, ItemBall& displayObj, const XinfaNode& ballData);
  void initPanel();
  void dispose() override {}

 private:
  Weak<ItemBall> ball_;
  Ref<TipsBgContainer> body_;
  Ref<TipsElementsContainer> scrolled_;
  Ref<ItemTipsYiqiElement> price_;
  Ref<TipsElementsContainer> buttons_;
};
