// Fetches a sound for the music and for the effects alike.
#pragma once

#include <functional>
#include <string>

#include "platform/base/Object.h"

class Sound;

// What a repeat count of 0 stands for.
inline constexpr int kEndlessPlays = 1'000'000;

// At once from the asset store; later from the application package when the store is off or `packaged` is set.
// For a sound that is missing or broken, `loaded` is never called.
void loadSound(Object& owner, const std::string& path, bool packaged, std::function<void(Ref<Sound>)> loaded);
