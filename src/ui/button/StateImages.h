// The face of a button, check box or tab: one picture for each state, of which one shows.
#pragma once

#include <string>
#include <vector>

#include "platform/display/Bitmap.h"

// The asset paths of a control's states. Without a `disabled` path the `down` picture serves.
struct StatePaths {
  // stem + "1", "2" and "3", then the ending.
  static StatePaths numbered(const std::string& stem, const std::string& ending = ".swf");

  std::string up;
  std::string down;
  std::string disabled;
};

class StateImages : public Bitmap {
 public:
  enum Slot { GOTO_OUT, GOTO_OVER, GOTO_DISABLE };
  enum class Source { SharedCache, LooseFiles };

  void dispose() override;

  // Abandons a load. Of exactly two pictures, the second also serves the disabled slot.
  void set(std::vector<Ref<BitmapData>> pictures);
  // Shows nothing until all have arrived or failed. `onLoaded` runs inside the call when all are cached.
  void load(const StatePaths& paths, Source source, Action onLoaded = {});
  // The slot is kept for pictures that arrive later.
  void render(int slot);
  // Taps only where its picture is drawn, and not on the clear corners of its box, for a round button that stands over
  // something the player taps too.
  void setTapsOnArtOnly(bool onArtOnly) { tapsOnArtOnly_ = onArtOnly; }
  bool contentContains(Point local) const override;

 private:
  void endLoad();

  std::vector<Ref<BitmapData>> pictures_;
  int slot_ = GOTO_OUT;
  bool tapsOnArtOnly_ = false;
  Ref<Object> load_;  // Owns the loads, and then the uses of the cache.
};
