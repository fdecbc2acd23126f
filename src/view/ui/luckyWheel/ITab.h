// A page of the lucky wheel panel. It builds itself in its constructor, into the holder it is given, and is filled
// from the answer to its opening request.
#pragma once

class Value;

class ITab {
 public:
  virtual ~ITab() = default;
  virtual void bindData(const Value& content) = 0;
};
