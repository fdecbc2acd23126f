// The chooser of the piece to infuse, by line-up position, and the pieces that nobody wears.
#pragma once

#include <optional>
#include <vector>

#include "ui/base/RSprite.h"
#include "view/scene/supersuit/alert/ItemZhuangbei.h"

class PAlertPanel;
class SVSimpleScroll;
class ZhenweiTab;

class ZhuangbeiJiazhuAlert : public RSprite {
 public:
  using Lists = std::optional<std::vector<std::vector<Ref<InfoForgeMatter>>>>;

  ZhuangbeiJiazhuAlert(Lists lists, ItemZhuangbei::Choice onChoose);

 private:
  void open();
  void showList(const std::string& tab);
  void choose(const Ref<InfoForgeMatter>& piece);

  Lists lists_;
  ItemZhuangbei::Choice onChoose_;
  Ref<CBigImages> sheet_;
  Ref<BitmapData> rowBackground_;
  Ref<BitmapData> starBox_;
  Ref<ZhenweiTab> tabs_;
  Ref<RSprite> rows_;
  Ref<SVSimpleScroll> scroller_;
  Weak<PAlertPanel> dialog_;
};
