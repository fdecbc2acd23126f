// Helpers for building and taking down the display tree, and for simple shapes.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

class BitmapData;
class DisplayObject;
class Graphics;
class RSprite;
class Sprite;

// Empty arguments are ignored. Nothing here disposes what it removes.
namespace RTools {

void addChildAll(Arg<Sprite> parent, std::initializer_list<Arg<DisplayObject>> children);
void removeChild(Arg<DisplayObject> object);
void removeAllChild(Arg<Sprite> container);
void setChildrenVisible(Arg<Sprite> container, bool visible);
// Of two views in one place, shows `shown`, which takes input, and hides `hidden`, which then takes none.
void showInstead(RSprite& shown, RSprite& hidden);

// Takes the screen's layout offset off the position for a scene background, else adds it.
void setXYOffset(Arg<DisplayObject> object, int x, int y, bool isSceneBg = true);
// Places the object with a vertical shear.
void setMatrix(Arg<DisplayObject> object, int x, int y, int degrees = -10);

// One filled rectangle: a touch blocker, a dimmer or a mask. With both sides 0 it covers the stage.
Ref<RSprite> getAlphaSprite(bool mouseEvent = false, double width = 0, double height = 0, double alpha = 0,
                            uint32_t color = 0);

// These two clear the drawing first.
void GraphicsDrawRect(Graphics& graphics, const Rect& rect, uint32_t color = 0, double alpha = 0);
void GraphicsDrawCircle(Graphics& graphics, double x, double y, double radius, uint32_t color = 0, double alpha = 0);
// Adds a pie sector. Angles are degrees, clockwise from the right; 270 is straight up.
void drawSector(Graphics& graphics, double x = 200, double y = 200, double radius = 100, double angle = 27,
                double startFrom = 270, uint32_t color = 0xFF0000);

// A buffer with its sides exchanged, and the pixels drawn into it turned about their top-left corner.
Ref<BitmapData> getReRotatedBmd(Arg<BitmapData> pixels, double radians = 90);

}  // namespace RTools
