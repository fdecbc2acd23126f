/*
 * Runs the file layer against real files in scratch folders and checks what it refuses as well as
 * what it returns. Where several calls are joined by || under one EXPECT_FALSE, none of them may
 * succeed. The secure store keeps its files under the folder given to Folders::setStorage, so that
 * call comes first.
 */
#include "platform/io/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/base/Loop.h"
#include "platform/base/Object.h"
#include "platform/data/Strings.h"
#include "platform/io/Folders.h"
#include "platform/io/MappedFile.h"
#include "platform/io/SecureStore.h"
#include "support/Scratch.h"

TEST(Files, JoiningCannotLeaveTheFolder) {
  // Empty and "." parts vanish and a backslash separates like a slash, but dots inside a name, as
  // in b..c, stay.
  EXPECT_EQ(Files::joinInside("/s", "a//./b..c\\d"), "/s/a/b..c/d");
  for (const char* name : {"", ".", "..", "../x", "a/../../x", "a\\..\\..\\x", "/etc/passwd", "\\x"}) {
    EXPECT_FALSE(Files::joinInside("/s", name)) << name;
  }
  // The explicit length 4 keeps the zero byte and the x behind it, which a plain literal would
  // lose.
  EXPECT_FALSE(Files::joinInside("/s", std::string("..\0x", 4)));
}

TEST(Files, AFailedReplacementKeepsTheOldContent) {
  const Scratch scratch;
  const std::string part = scratch.path("part"), target = scratch.path("new/folder/target");
  ASSERT_TRUE(Files::writeText(part, "abc") && Files::concatenate({part, part}, target));
  // The second source is missing, so the call fails although the first can be read; the listing
  // below shows that no partial file stays beside the target.
  EXPECT_FALSE(Files::concatenate({part, scratch.path("missing")}, target));
  EXPECT_EQ(Files::readText(target), "abcabc");
  EXPECT_EQ(Files::list(Files::parentFolder(target)), std::vector<std::string>{"target"});
  EXPECT_EQ(Files::readRange(target, 2, 2), toBytes("ca"));
  // Offset 2 plus INT64_MAX would overflow, and offset 7 lies past the six bytes, so even a length
  // of zero is refused there.
  EXPECT_FALSE(Files::readRange(target, 2, INT64_MAX) || Files::readRange(target, 7, 0) || Files::read(scratch.path()));
}

// A mapping lasts as long as any copy of it, and keeps the bytes it was made with when an update replaces the file.
TEST(Files, AMappedFileKeepsItsBytesWhileAnyCopyHoldsIt) {
  const Scratch scratch;
  const std::string path = scratch.path("font");
  ASSERT_TRUE(Files::writeText(path, "the first bytes"));
  std::optional<MappedFile> first = MappedFile::open(path);
  ASSERT_TRUE(first);
  const MappedFile copy = *first;
  first.reset();
  ASSERT_TRUE(Files::writeText(path, "the next bytes, longer"));
  EXPECT_EQ(asText(copy.bytes()), "the first bytes");
  EXPECT_EQ(asText(MappedFile::open(path)->bytes()), "the next bytes, longer");

  ASSERT_TRUE(Files::writeText(scratch.path("empty"), ""));
  EXPECT_FALSE(MappedFile::open(scratch.path("empty")) || MappedFile::open(scratch.path("missing")) ||
               MappedFile::open(scratch.path()) || MappedFile::open(""));
}

TEST(Files, AnAsynchronousReadEndsWithItsOwner) {
  const Scratch scratch;
  Files::writeText(scratch.path("a"), "a");
  const auto kept = make<Object>(), closed = make<Object>();
  std::string seen;
  const auto note = [&](std::optional<Bytes> bytes) { seen += bytes ? toText(*bytes) : "-"; };
  Files::readAsync(*kept, scratch.path("missing"), note);
  Files::readAsync(*closed, scratch.path("a"), note);
  Files::readAsync(*kept, scratch.path("a"), note);
  // Disposing the owner before the loop settles silences its read; otherwise seen would hold a
  // second "a".
  closed->dispose();
  Loop::settle();
  EXPECT_EQ(seen, "-a");
}

TEST(SecureStore, KeepsNothingReadableOnDisk) {
  const Scratch scratch;
  Folders::setStorage(scratch.path());
  ASSERT_TRUE(SecureStore::set("../account", "open sesame"));
  EXPECT_EQ(SecureStore::get("../account"), "open sesame");

  const auto names = Files::list(scratch.path("protected"));
  ASSERT_EQ(names.size(), 2);
  for (const std::string& name : names) {
    const std::string path = scratch.path("protected/" + name);
    struct stat status;
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 077, 0);
    EXPECT_FALSE(contains(*Files::readText(path), "sesame"));
  }
  Files::write(scratch.path("protected/key"), Bytes(32));
  EXPECT_FALSE(SecureStore::get("../account"));
  // Removing needs no readable value: the entry's file goes even though get has just failed.
  SecureStore::remove("../account");
  EXPECT_EQ(Files::list(scratch.path("protected")).size(), 1);
}
