// An offered hero's traits in a titled box that scrolls.
#pragma once

#include "ui/base/RSprite.h"

class QixiaTejiListView;
class SVSimpleScroll;
struct QiXiaInfo;

class QixiaGroupListView : public RSprite {
 public:
  // The dark box of the scene.
  explicit QixiaGroupListView(const Ref<CBigImages>& sceneSheet);
  // The light box of the exchange panel and the preview, whose own sheet holds its frame.
  QixiaGroupListView(const Ref<CBigImages>& sceneSheet, const Ref<CBigImages>& sheet);
  ~QixiaGroupListView() override;

  void show(const QiXiaInfo& offer);
  void clear();

 private:
  struct Look;

  QixiaGroupListView(const Ref<CBigImages>& sceneSheet, const Ref<CBigImages>& sheet, const Look& look);

  static const Look kDark;
  static const Look kLight;

  const Look& look_;
  Ref<QixiaTejiListView> list_;
  Ref<SVSimpleScroll> scroller_;
};
