#include "fuzz/Fuzz.h"
#include "platform/data/SimpleZip.h"

void fuzz(ByteView input) {
  constexpr std::size_t kLimit = 1 << 16;
  const auto archive = SimpleZip::open(input, kLimit);
  const Bytes* image = archive ? archive->getData("2.png") : nullptr;
  require(!image || image->size() <= kLimit);
  // A reader of one page: whatever the whole archive gave, it gives the same, and it opens wherever the whole does.
  const auto page = SimpleZip::open(input, [](std::string_view name) { return name == "2.png"; }, kLimit);
  const Bytes* pageImage = page ? page->getData("2.png") : nullptr;
  require(!archive || (page && (image == nullptr) == (pageImage == nullptr)));
  require(!image || *image == *pageImage);
}
