/*
 * running_ goes up in playOnce() and down in the clip's end callback, so calls in between do not
 * restart the light.
 */
#include "view/scene/hospital/LandingLight.h"

namespace hospital {

LandingLight::LandingLight(const std::string& path)
    : PMovieClip(path, 0, 0, 1, [this] {
        running_ = false;
        setVisible(false);
      }) {
  setVisible(false);
}

void LandingLight::playOnce() {
  if (!getMC() || running_) return;
  running_ = true;
  setVisible(true);
  play();
}

}  // namespace hospital
