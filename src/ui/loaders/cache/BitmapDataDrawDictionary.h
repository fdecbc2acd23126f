// Snapshots of display objects by key: each key is drawn once.
#pragma once

#include <map>
#include <string>

#include "platform/base/Ref.h"

class BitmapData;
class DisplayObject;

class BitmapDataDrawDictionary {
 public:
  // Empty for an empty key, and for an object that is missing or has no size.
  Ref<BitmapData> getBitmapData(const std::string& key, Arg<DisplayObject> object);
  void dispose() { drawings_.clear(); }

 private:
  std::map<std::string, Ref<BitmapData>> drawings_;
};
