// A button that loads its pictures by asset path and shares them with all others of the same paths:
//
//   addAt<PSwfLoaderButton>({300, 400}, CommonButtons::ok(), [this] { confirm(); });
#pragma once

#include "ui/button/CommonButtons.h"
#include "ui/button/RButton.h"

class PSwfLoaderButton : public RButton {
 public:
  explicit PSwfLoaderButton(const StatePaths& paths, ClickHandler onClick = {}) : RButton(0, 0, std::move(onClick)) {
    updateResource(paths);
  }
  PSwfLoaderButton(const std::string& up, const std::string& down, const std::string& disabled, double x = 0,
                   double y = 0, ClickHandler onClick = {})
      : RButton(x, y, std::move(onClick)) {
    updateResource({up, down, disabled}, x, y);
  }

  // Loads other pictures and moves the button.
  void updateResource(const StatePaths& paths, double x = 0, double y = 0) {
    setPosition(x, y);
    loadPictures(paths, StateImages::Source::SharedCache);
  }
};
