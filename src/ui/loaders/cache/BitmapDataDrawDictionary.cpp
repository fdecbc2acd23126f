/*
 * Draws an object when its key is first asked for and returns that same bitmap from then on,
 * whatever the object looks like later.
 */
#include "ui/loaders/cache/BitmapDataDrawDictionary.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

Ref<BitmapData> BitmapDataDrawDictionary::getBitmapData(const std::string& key, Arg<DisplayObject> object) {
  if (key.empty() || !object || object->width() == 0 || object->height() == 0) return nullptr;
  Ref<BitmapData>& drawing = drawings_[key];
  if (!drawing) {
    // Fractions are cut off: 10.9 by 20.5 gives 10 by 20.
    drawing = make<BitmapData>(static_cast<int>(object->width()), static_cast<int>(object->height()));
    drawing->draw(object);
  }
  return drawing;
}
