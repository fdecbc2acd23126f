// A scene that shows privilege icons, and lights one when its privilege is bought.
#pragma once

class ITequanOpen {
 public:
  virtual ~ITequanOpen() = default;
  virtual void openTequan(bool open, int id) = 0;
};
