#include "fuzz/Fuzz.h"
#include "platform/data/SimpleZip.h"

void fuzz(ByteView input) {
  constexpr std::size_t kLimit = 1 << 16;
  const auto archive = SimpleZip::open(input, kLimit);
  const Bytes* image = archive ? archive->getData("2.png") : nullptr;
  require(!image || image->size() <= kLimit);
}
