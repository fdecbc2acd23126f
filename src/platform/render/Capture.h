// Screenshots of the stage, both layers, at its own size.
#pragma once

#include "platform/base/Ref.h"

class BitmapData;

// Through OpenGL where there is a display, or else in software.
Ref<BitmapData> captureStage();
// Empty where there is no OpenGL.
Ref<BitmapData> captureStageWithGl();
Ref<BitmapData> captureStageInSoftware();
