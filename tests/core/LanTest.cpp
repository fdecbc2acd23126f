/*
 * Loads a table of numbered texts from packaged XML and checks how placeholders are filled and
 * when a second table may override the first. The tables must be packed before load() reads them,
 * and reLoad() then applies the update on top.
 */
#include "core/Lan.h"

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "support/ScratchFolders.h"

namespace {

constexpr char kTable[] = "img_assets_loading/language/cn.xml";

TEST(Lan, FillsPlaceholdersInArgumentOrder) {
  const ScratchFolders scratch;
  EXPECT_FALSE(Lan::load());
  scratch.pack(kTable, R"(<language><t id="1" txt="&lt;b>%1%&lt;/b> %2% %1% %10%"/><t id="2" txt=""/>
                          <t id="4000000001" txt="far"/></language>)");
  ASSERT_TRUE(Lan::load());
  // Arguments go in literally, so "$1" has no special meaning, and %10% is not taken for %1%.
  EXPECT_EQ(Lan::t(1, 1.5, "$1 %"), "<b>1.5</b> $1 % 1.5 %10%");
  // %1% is filled first, and the %2% it brings in is then filled by the second argument.
  EXPECT_EQ(Lan::t(1, "%2%", "x"), "<b>x</b> x x %10%");
  EXPECT_EQ(Lan::t(4000000001), "far");
  // An empty text counts as absent for has(), but only an unknown id gives the error text.
  EXPECT_EQ(Lan::t(2), "");
  EXPECT_FALSE(Lan::has(2));
  EXPECT_EQ(Lan::t(3, "x"), "language error:[3]");
}

TEST(Lan, OnlyANewerUpdateOverridesAndNeverOnTheDesktop) {
  const ScratchFolders scratch;
  // Times compare as numbers: 10 beats 9, though it sorts before it as text. A missing packaged
  // time loses to 1.
  const struct {
    const char* packagedTime;
    const char* updateTime;
    int device;
    const char* expected;
  } kCases[] = {
      {"<time>9</time>", "<time>10</time>", kDeviceAndroid, "new kept"},
      {"", "<time>1</time>", kDeviceIos, "new kept"},
      {"<time>9</time>", "<time>9</time>", kDeviceAndroid, "old kept"},
      {"<time>9</time>", "<time>soon</time>", kDeviceAndroid, "old kept"},
      {"", "", kDeviceAndroid, "old kept"},
      {"", "<time>1</time><broken>", kDeviceAndroid, "old kept"},
      {"<time>9</time>", "<time>10</time>", kDeviceDesktop, "old kept"},
  };
  for (const auto& test : kCases) {
    // Id 2 is only in the packaged table, so " kept" shows that an update leaves the other texts
    // in place.
    scratch.pack(kTable, concat("<l>", test.packagedTime, "<t id='1' txt='old'/><t id='2' txt=' kept'/></l>"));
    scratch.pack("assets/data/cn.xml", concat("<l>", test.updateTime, "<t id='1' txt='new'/></l>"));
    ConfigManager::deviceType = test.device;
    Lan::load();
    Lan::reLoad();
    EXPECT_EQ(Lan::t(1) + Lan::t(2), test.expected) << test.packagedTime << " then " << test.updateTime;
  }
}

}  // namespace
