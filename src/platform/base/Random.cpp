/*
 * Every draw advances one shared engine, so a seed fixes the whole sequence of results that
 * follows.
 */
#include "platform/base/Random.h"

#include <random>

namespace {

std::mt19937_64& engine() {
  static std::mt19937_64 instance(std::random_device{}());
  return instance;
}

}  // namespace

void Random::seed(uint64_t value) { engine().seed(value); }

// The top 53 bits fit a double exactly, so rounding never yields 1.
double Random::real() { return static_cast<double>(engine()() >> 11) * 0x1p-53; }

double Random::between(double low, double high) { return low + real() * (high - low); }

int Random::below(int limit) { return limit > 0 ? static_cast<int>(real() * limit) : 0; }
