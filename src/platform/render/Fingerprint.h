// A number that changes whenever the picture of a subtree does. Changes to what is hidden do not count.
#pragma once

#include <cstdint>

class DisplayObject;

uint64_t fingerprint(const DisplayObject& object);
// Without the object's own place, alpha, mask and the like.
uint64_t contentFingerprint(const DisplayObject& object);
