// A tab page that its panel can ask to refresh.
#pragma once

class IUpdate {
 public:
  virtual ~IUpdate() = default;
  virtual void update() = 0;
};
