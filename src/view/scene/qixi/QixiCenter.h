// The middle of the lovers' festival: the bridge with its two figures, the two wheels of role portraits and the burst
// of stars before each draw.
#pragma once

#include "ui/base/RSprite.h"

namespace qixi {
class QixiBridge;
class QixiXingPanel;
class ScrollRole;
}  // namespace qixi

class QixiCenter : public RSprite {
 public:
  static constexpr double kHeight = 540;

  QixiCenter();
  void dispose() override;

 private:
  void beginShow();
  void beginMovie();
  void closeChoujiang();

  Ref<qixi::QixiBridge> bridge_;
  Ref<qixi::ScrollRole> left_, right_;
  Ref<qixi::QixiXingPanel> stars_;
};
