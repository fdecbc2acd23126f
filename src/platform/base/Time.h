// The span of time that timers and tweens take: `300ms`, `0.5s`, `Seconds(n)`.
#pragma once

#include <chrono>

using namespace std::chrono_literals;

using Duration = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;
