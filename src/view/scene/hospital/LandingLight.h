// The light that a slot or the wheel's centre plays when the first dot of an answer lands on it: once, and hidden
// again at its end. A dot that lands before the light has loaded starts nothing.
#pragma once

#include "ui/movie/PMovieClip.h"

namespace hospital {

class LandingLight : public PMovieClip {
 public:
  explicit LandingLight(const std::string& path);

  void playOnce();
  bool running() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace hospital
