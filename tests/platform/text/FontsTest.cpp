#include "platform/text/Fonts.h"

#include <gtest/gtest.h>

#include "platform/io/MappedFile.h"
#include "platform/movie/MovieFile.h"
#include "support/Paths.h"

namespace {

// The packaged font, used where it lies in its mapped movie file; a font that does not lie in the file it names is
// refused, as its bytes would not be kept.
TEST(Fonts, TakesAFontWhereItLiesInAMappedFile) {
  const auto file = MappedFile::open(buildFolder() + "/content/package/img_assets_loading/font.swf");
  ASSERT_TRUE(file);
  const std::optional<ByteView> font = MovieFile::findFont(file->bytes(), "fonetjiantiheiti");
  ASSERT_TRUE(font);
  const Bytes copied = toBytes(*font);
  EXPECT_FALSE(Fonts::add(*file, copied));
  EXPECT_FALSE(Fonts::add(*file, font->first(0)));
  const std::optional<std::string> family = Fonts::add(*file, *font);
  ASSERT_TRUE(family);
  EXPECT_TRUE(Fonts::has(*family));
}

}  // namespace
