// How a container reaches the tips service.
#pragma once

#include <functional>

#include "platform/base/Port.h"
#include "platform/base/Ref.h"

class BasicTips;
class DisplayObject;
class RTipsData;

// Fills and shows a tips panel. It returns the panel, or nothing when the tip closes by itself.
using TipsFactory = std::function<Ref<BasicTips>()>;

namespace TipBinding {

// A binding ends when its object is disposed.
inline Port<void(DisplayObject& object, TipsFactory factory)> bind;
inline Port<void(DisplayObject& object)> unbind;
inline Port<void(const Ref<RTipsData>& description)> showDescription;

}  // namespace TipBinding
