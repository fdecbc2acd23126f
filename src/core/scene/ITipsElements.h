// A part of a tooltip box, which the box fills and empties.
#pragma once

class Value;

class ITipsElements {
 public:
  virtual ~ITipsElements() = default;
  virtual void update(const Value& data) = 0;
  virtual void clear() = 0;
};
