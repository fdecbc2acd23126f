// The level bar of an acupoint: its level in a circle of its quality's colour, and a bar that moves from the last
// answer's progress to this one's, filling and starting over when a level was gained.
#pragma once

#include <deque>

#include "ui/base/RSprite.h"

class PMovieClip;

namespace hospital {

struct BarData {
  int level = 0;
  double need = 0;
  double cur = 0;
  int color = 1;  // The quality.
  int id = 0;     // The node.
};

class ProgressPanel : public RSprite {
 public:
  void dispose() override;

  void initPanel(Arg<CBigImages> sheet);
  void setData(const BarData& data);
  // The twinkle, once.
  void play();

  int levelShown() const { return levelShown_; }
  double barScale() const;

 private:
  void showLevel();
  void nextStep();

  Ref<CBigImages> sheet_;
  Ref<Bitmap> bar_;
  Ref<Bitmap> circle_;
  Ref<TextField> level_;
  Ref<PMovieClip> twinkle_;
  BarData data_;
  int levelShown_ = 0;
  double lastTarget_ = 0;
  std::deque<double> steps_;
  bool twinkling_ = false;
  UniqueHandle move_;
};

}  // namespace hospital
