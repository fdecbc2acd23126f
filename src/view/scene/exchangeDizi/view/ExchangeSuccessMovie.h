// After an exchange: the scene's parts slide away, the new hero slides in, and the receive button turns it all back.
#pragma once

#include "ui/base/RSprite.h"

class ResultQixiaSkillView;
struct QiXiaInfo;

class ExchangeSuccessMovie : public RSprite {
 public:
  // Lies in the window's coordinates, in front of the scene.
  explicit ExchangeSuccessMovie(const Ref<CBigImages>& sheet);
  ~ExchangeSuccessMovie() override;

  // A part of the scene that fades out as it moves so far, or one that moves into view. Both are at home now.
  void addLeaver(Ref<DisplayObject> part, Point travel);
  void addArriver(Ref<DisplayObject> part, Point travel);

  void play(const QiXiaInfo& offer);

 private:
  struct Move {
    Ref<DisplayObject> part;
    Point home;
    Point travel;
  };

  void slide(const std::vector<Move>& moves, bool away, Duration time, double alpha, Action then = {});
  void receive();

  std::vector<Move> leavers_;
  std::vector<Move> arrivers_;
  Ref<PSwfBitmap> bust_;
  Ref<ResultQixiaSkillView> result_;
  bool locked_ = true;
};
