// A button that loads loose pictures for itself alone: for the screens that show before the assets are there.
#pragma once

#include "ui/button/RButton.h"

class RLoaderButton : public RButton {
 public:
  explicit RLoaderButton(const StatePaths& paths, ClickHandler onClick = {}) : RButton(0, 0, std::move(onClick)) {
    updateResource(paths);
  }
  RLoaderButton(const std::string& up, const std::string& down, const std::string& disabled, double x = 0, double y = 0,
                ClickHandler onClick = {})
      : RButton(x, y, std::move(onClick)) {
    updateResource({up, down, disabled}, x, y);
  }

  // Loads other pictures and moves the button.
  void updateResource(const StatePaths& paths, double x = 0, double y = 0) {
    setPosition(x, y);
    loadPictures(paths, StateImages::Source::LooseFiles);
  }
};
