// The one source of chance, which a test can seed. Not for secrets.
#pragma once

#include <cstdint>

namespace Random {

void seed(uint64_t value);
// From 0 up to, not including, 1.
double real();
double between(double low, double high);
// From 0 up to, not including, `limit`; 0 when the limit is not positive.
int below(int limit);

}  // namespace Random
