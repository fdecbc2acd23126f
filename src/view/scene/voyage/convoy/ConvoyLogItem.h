// One entry of the escort protection log: what the protection kept safe, and how long ago.
#pragma once

#include "platform/data/Value.h"
#include "ui/list/BasicPageRender.h"

class ConvoyLogItem : public BasicPageRender<Value> {
 public:
  ConvoyLogItem();

  // The entry's html: the tickets kept and the age.
  static std::string line(const Value& entry);

 protected:
  void render() override;
};
