// The traits of an offered hero, each with its description.
#pragma once

#include "ui/base/RSprite.h"

struct BuffTb;
struct QiXiaInfo;

class QixiaTejiListView : public RSprite {
 public:
  // Narrow on a dark or a light background, or wide with the description beside the name.
  enum class Kind { Dark, Light, Wide };

  // `sheet` is the exchange scene's.
  QixiaTejiListView(Ref<CBigImages> sheet, Kind kind);
  ~QixiaTejiListView() override;

  void setData(const QiXiaInfo& offer);
  // To the bottom of the last row.
  double height() const override { return height_; }

 private:
  // Gives the row's bottom.
  double addRow(const BuffTb& trait, double y);

  const Ref<CBigImages> sheet_;
  const Kind kind_;
  double height_ = 0;
};
