#include "support/Legibility.h"

#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/text/RTextField.h"

namespace legibility {
namespace {

template <class Keep>
void walk(const DisplayObject& object, std::vector<const DisplayObject*>& found, const Keep& keep) {
  if (!object.visible()) return;
  if (keep(object)) found.push_back(&object);
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) walk(*child, found, keep);
  }
}

}  // namespace

// The layout's own least size: a line cut with an ellipsis is narrower than the whole text at that size, so the widths
// of the two would tell a size smaller than the one set.
double shownSize(const TextField& field) { return field.smallestSize(); }

std::vector<const DisplayObject*> pictures(const DisplayObject& root, std::string_view image) {
  std::vector<const DisplayObject*> found;
  walk(root, found, [image](const DisplayObject& object) { return contains(object.imageName(), image); });
  return found;
}

std::vector<const TextField*> labels(const DisplayObject& root) {
  std::vector<const DisplayObject*> found;
  walk(root, found, [](const DisplayObject& object) { return dynamic_cast<const TextField*>(&object) != nullptr; });
  std::vector<const TextField*> fields;
  for (const DisplayObject* object : found) fields.push_back(static_cast<const TextField*>(object));
  return fields;
}

Rect textBox(const TextField& field) {
  const Rect box = field.designBounds();
  const double gutter = TextField::kGutter;
  return {box.x + gutter, box.y + gutter, box.width - 2 * gutter, box.height - 2 * gutter};
}

bool within(const Rect& inner, const Rect& outer) {
  constexpr double kRounding = 1e-6;
  return inner.x >= outer.x - kRounding && inner.y >= outer.y - kRounding &&
         inner.right() <= outer.right() + kRounding && inner.bottom() <= outer.bottom() + kRounding;
}

}  // namespace legibility
