// The replay speed that the player chose last. It lasts for the run, and is not stored.
#pragma once

struct PKManager {
  PKManager() = delete;

  static constexpr int normalSpeed = 2;
  static constexpr int fastSpeed = 1;

  // The display frames that one frame of a fighter or an effect lasts.
  static int playSpeed() { return isFast ? fastSpeed : normalSpeed; }

  static inline bool isFast = true;
};
