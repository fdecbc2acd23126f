// The marker that bobs over the hill searched automatically: the searching icon while the search runs, the award
// badge once it has finished. One instance, set up by each valley.
#pragma once

#include "ui/base/RSprite.h"

class MovieXunShan : public RSprite {
 public:
  static MovieXunShan& getInstance() { return singleton<MovieXunShan>(); }
  // Where the marker stands over a hill of the map; an unknown hill takes the first hill's place.
  static Point placeOf(int hillId);

  void setup(Sprite& holder);
  void show(bool shown, int hillId = 0, bool icon = true);
  void dispose() override;

 private:
  void bob();

  Ref<RSprite> icons_;
  Ref<Bitmap> searching_;
  Ref<RSprite> award_;
  double angle_ = 0;
  UniqueHandle frames_;
};
