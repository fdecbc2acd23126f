/*
 * Hashes the clock, the device description, a random number and a running counter into an id; the
 * counter separates calls that fall on the same clock reading.
 */
#include "view/login/publisher/UUID.h"

#include <limits>

#include "platform/base/Loop.h"
#include "platform/base/Random.h"
#include "platform/data/Digest.h"
#include "platform/data/Encoding.h"
#include "platform/data/Strings.h"
#include "platform/device/Device.h"

std::string UUID::create() {
  const std::string source = concat(Loop::wallClock(), percentEncode(Device::systemDescription()),
                                    Random::real() * std::numeric_limits<double>::max(), counter_++);
  std::string id = toUpper(sha1Hex(source)).substr(0, 32);
  // SHA-1 gives 40 digits, of which 32 remain. Each position counts the hyphens already inserted,
  // so the groups are 8, 4, 4, 4 and 12 digits long.
  for (const size_t position : {8, 13, 18, 23}) id.insert(position, "-");
  return id;
}
