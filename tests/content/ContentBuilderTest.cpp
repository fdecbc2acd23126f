// Runs velmora-content on small samples and reads its output back with the client's own decoders.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/data/Amf3.h"
#include "platform/data/Database.h"
#include "platform/data/Json.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/data/Zlib.h"
#include "platform/display/BitmapData.h"
#include "platform/io/Files.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/MovieFile.h"
#include "platform/render/QtGeometry.h"
#include "support/Paths.h"
#include "ui/sheet/SheetDescription.h"

namespace {

// A test writes its lists with sample(), runs build(), and reads the result through output(),
// asset() or picture(). The temporary folder belongs to one test, so tests share neither samples
// nor cache, while two builds within a test share both.
class ContentBuilderTest : public testing::Test {
 protected:
  std::string path(const std::string& name) const { return folder_.path().toStdString() + "/" + name; }
  void sample(const std::string& name, std::string_view text) { Files::writeText(path("sample/" + name), text); }

  // The error output, which is empty exactly when the tool succeeds.
  std::string build() {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the cache inside the test's folder, nothing from the user's own cache can reach the
    // result.
    environment.insert("XDG_CACHE_HOME", folder_.filePath("cache"));
    tool.setProcessEnvironment(environment);
    tool.start(QString::fromStdString(buildFolder() + "/bin/velmora-content"),
               {folder_.filePath("sample"), folder_.filePath("out")});
    EXPECT_TRUE(tool.waitForFinished(100'000));
    const std::string errors = tool.readAllStandardError().toStdString();
    // Ties the two signs of failure together: no error text needs exit code 0, and any text needs
    // exit code 1. A test therefore has to look only at the returned string.
    EXPECT_EQ(tool.exitCode(), errors.empty() ? 0 : 1) << errors;
    return errors;
  }

  // A file that is missing or cannot be opened reads as an empty string, which tests use to check
  // that something was not written.
  std::string output(const std::string& name) const {
    QFile file(QString::fromStdString(path("out/" + name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
  }

  // The index is a compressed AMF3 list in which u is the asset's path, n its pack file, s its
  // offset and e its length, not its end. An entry with s = 100 and e = 40 gives bytes 100 to 139.
  // An unknown key gives an empty string, but the index itself must exist, so call this after a
  // successful build.
  std::string asset(const std::string& key) const {
    const Value index = *Amf3::decode(*Zlib::uncompress(asBytes(output("installed/assets/index.list"))));
    for (const Value& entry : index) {
      if (entry["u"].toString() != "assets/" + key) continue;
      return output("installed/assets/" + entry["n"].toString()).substr(entry["s"].toInt(), entry["e"].toInt());
    }
    return "";
  }

  QImage picture(const std::string& key) const { return QImage::fromData(QByteArray::fromStdString(asset(key))); }

 private:
  QTemporaryDir folder_;
};

TEST_F(ContentBuilderTest, WritesTablesAndTexts) {
  // For id 2 the range puts 2 into $1: the name becomes "Foe | 2 15%" from (2 + 1) * 5, and speed
  // becomes (2 + 1) * 10 = 30. The escaped bar stays in the name instead of starting a new cell,
  // and speed is a column that only the row itself names.
  sample("a/tables/t.txt",
         "table npc\ndefault hp=7\nid | name | code:text\n{1..2} | Foe \\| $1 $(($1+1)*5)% | 5 | speed==($1+1)*10\n");
  // A second folder adds to the same table with fewer columns. Row 3 gets an empty code and speed
  // 0, yet still takes hp 7 from the default in the first folder.
  sample("b/tables/t.txt", "table npc\nid | name\n3 | O'Hara\n");
  // The backslash and n written here come back as a line break, while the tags, the ampersand and
  // the quotes must survive being stored in an XML attribute.
  sample("a/texts.txt", "2000000001 <b>%1%</b> & \"more\"\\nnext\n");
  ASSERT_EQ(build(), "");

  const Database database = *Database::open(path("out/installed/assets/data.sqlite"));
  EXPECT_EQ(
      Json::stringify(*database.query("SELECT id, name, code, speed, hp FROM t_system_npc WHERE id >= ?", {"2"})),
      R"([{"id":2,"name":"Foe | 2 15%","code":"5","speed":30,"hp":7},{"id":3,"name":"O'Hara","code":"","speed":0,"hp":7}])");
  const XmlElement text = Xml::parse(output("package/img_assets_loading_korea/language/korea.xml"))->child("t");
  EXPECT_EQ(text.attribute("id"), "2000000001");
  EXPECT_EQ(text.attribute("txt"), "<b>%1%</b> & \"more\"\nnext");
}

// A read by key must find its row through the index, not by scanning the table, whatever column comes first.
TEST_F(ContentBuilderTest, IndexesTheColumnsRowsAreLookedUpBy) {
  // The first two tables name no key and are looked up by id and by level. The third names a key
  // of two columns, neither of which is its first.
  sample("a/tables/t.txt",
         "table npc\ndefault type=1\nid | name\n1 | A\n"
         "table level\nlevel | exp\n1 | 10\n"
         "table train\nkey npc_id step\nid | npc_id | step\n1 | 7 | 1\n2 | 7 | 2\n");
  ASSERT_EQ(build(), "");

  const Database database = *Database::open(path("out/installed/assets/data.sqlite"));
  const auto plan = [&](const std::string& where) {
    std::string steps;
    // SQLite describes the plan without running the query, so the placeholders can stay unbound.
    for (const Value& step : *database.query("EXPLAIN QUERY PLAN SELECT * FROM " + where)) {
      steps += step["detail"].toString();
    }
    return steps;
  };
  const std::pair<const char*, const char*> cases[] = {
      {"t_system_npc WHERE id = ?", "USING INDEX t_system_npc_key (id=?)"},
      {"t_system_level WHERE level = ?", "USING INDEX t_system_level_key (level=?)"},
      {"t_system_train WHERE npc_id = ? AND step = ?", "USING INDEX t_system_train_key (npc_id=? AND step=?)"},
  };
  for (const auto& [where, index] : cases) EXPECT_NE(plan(where).find(index), std::string::npos) << plan(where);
  EXPECT_EQ(Json::stringify(*database.query("SELECT name FROM t_system_npc WHERE id = ?", {1})), R"([{"name":"A"}])");
}

TEST_F(ContentBuilderTest, ReportsEveryWrongLineAndWritesNothing) {
  sample("a/art.txt", "x.png fill\ny nonsense\n../z fill\nw fill color=plaid\nsheet s\n  r fill\n  r fill\n");
  // Differs from the first folder's x.png only in its ending, so a clash is found across folders
  // too.
  sample("b/art.txt", "x.jpg fill\n");
  sample("a/texts.txt", "5 one\n{4..5} two\n");
  sample("a/tables/t.txt", "table t\nid | n\n1 | 2\n1 | 3\n2 | =1/0\n3 | 4 | 5\n");
  // One run must gather the errors of art, texts and tables alike; a tool that stopped at the
  // first would leave the later places out.
  const std::string errors = build();
  for (const char* where : {"a/art.txt:2", "a/art.txt:3", "a/art.txt:4", "a/art.txt:7", "b/art.txt:1", "texts.txt:2",
                            "t.txt:4", "t.txt:5", "t.txt:6"}) {
    EXPECT_NE(errors.find(std::string(where) + ": error"), std::string::npos) << where << " in\n" << errors;
  }
  EXPECT_EQ(output("installed/assets/index.list"), "");
}

TEST_F(ContentBuilderTest, TableRangesGiveWayToOutrightPaths) {
  // Items 1 and 2 share icon 10 with different tints, and the red expected below is that of the
  // first row. Icon 30 would be green by its row, but the line that names i/30 outright paints it
  // blue, and the overlap is no error.
  sample("a/tables/t.txt", "table item\nid | icon | tint\n1 | 10 | #ff0000\n2 | 10 | #00ff00\n3 | 30 | #00ff00\n");
  sample("a/art.txt", "i/{@item.icon} fill color=$tint\ni/30 fill color=#0000ff\n");
  ASSERT_EQ(build(), "");
  EXPECT_EQ(picture("images/i/10").pixel(0, 0), 0xffff0000);
  EXPECT_EQ(picture("images/i/30").pixel(0, 0), 0xff0000ff);
}

TEST_F(ContentBuilderTest, AtlasDescribesTrimmedAndTurnedRegions) {
  sample("a/art.txt", "sheet s\n  side 40x20 fill color=#ff0000 turned\n  spark/ 100x60 dot frames=2\n");
  ASSERT_EQ(build(), "");
  const XmlElement atlas = *Xml::parse(asset("images/s.xml"));
  // One region for side and one for each of the two spark frames.
  ASSERT_EQ(atlas.children.size(), 3u);
  const auto number = [&](int region, const char* name) { return std::stoi(atlas.children[region].attribute(name)); };
  EXPECT_EQ(atlas.children[0].attribute("rotated"), "true");
  // Turned, the 40x20 picture takes 20 columns and 40 rows of the sheet, so the offset 19, 39 is
  // its last pixel.
  EXPECT_EQ(picture("images/s").pixel(number(0, "x") + 19, number(0, "y") + 39), 0xffff0000);
  EXPECT_EQ(atlas.children[2].attribute("name"), "spark/0002");
  EXPECT_EQ(number(2, "frameWidth"), 100);
  // The dot is 60 wide in a frame of 100, which leaves (100 - 60) / 2 = 20 blank columns on each
  // side. The offset of the frame from the trimmed region is therefore negative.
  EXPECT_EQ(number(2, "frameX"), -20);
  EXPECT_EQ(number(2, "width"), 60);
}

// A title's or label's words go with the picture, in its sheet's description or its own PNG, where its ink is and
// with what they say; a symbol, digit cells and a panel's caption are no words to read there, nor a card's unless it
// says its caption is.
TEST_F(ContentBuilderTest, PicturesOfWordsCarryTheirBoxes) {
  sample("a/art.txt",
         "sheet s\n"
         "  name 200x40 label \"Gate of Winds\" size=22\n"
         "  price 300x40 label \"50 gold, at once\"\n"
         "  trimmed 300x64 title \"Rewards\" trim\n"
         "  num 22x30 digits \"0123\"\n"
         "  sign 40x40 symbol symbol=A\n"
         "  board 300x200 panel \"Notice\"\n"
         "  card 200x200 card \"Side Quests\"\n"
         "  choice 200x200 card \"Side Quests\" words\n"
         "loose 240x40 ribbon \"The Jade Café\"\n");
  ASSERT_EQ(build(), "");
  const SheetDescription sheet = SheetDescription::parse(asset("images/s.xml"));
  const DrawnWords& name = sheet.regions.at("name").words;
  ASSERT_EQ(name.size(), 3u);
  EXPECT_EQ(name[0].letters, 4);
  EXPECT_EQ(name[2].letters, 5);
  EXPECT_LT(name[0].box.right(), name[1].box.x) << "apart by a blank";
  const auto said = [](const DrawnWords& words) {
    std::vector<std::string> texts;
    for (const DrawnWord& word : words) texts.push_back(word.text);
    return join(texts, "|");
  };
  EXPECT_EQ(said(name), "Gate|of|Winds");
  // Punctuation stays with the word before it and makes no word of its own.
  EXPECT_EQ(said(sheet.regions.at("price").words), "50|gold,|at|once");
  EXPECT_EQ(sheet.regions.at("choice").words.size(), 2u);
  for (const char* bare : {"num", "sign", "board", "card"}) EXPECT_TRUE(sheet.regions.at(bare).words.empty()) << bare;
  ASSERT_EQ(sheet.regions.at("trimmed").words.size(), 1u);
  // The slack widens the outer box on every side, so checking a pair both ways bounds how far the
  // two boxes may differ.
  const auto within = [](const Rect& inner, const Rect& outer, double slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
           inner.bottom() <= outer.bottom() + slack;
  };
  // The words of a label with no plate are its ink, whose outline reaches a little past the letters.
  const Rect area = sheet.regions.at("name").area;
  // The ink is measured on the region cut out of the sheet, which puts it in the same coordinates
  // as the words' boxes.
  const Rect ink = make<BitmapData>(picture("images/s").copy(toQRect(area)))->opaqueBounds();
  const Rect words = name[0].box.united(name[2].box);
  EXPECT_TRUE(within(words, ink, 1)) << words.x << "," << words.y << " " << words.width << "x" << words.height;
  EXPECT_TRUE(within(ink, words, 4)) << ink.x << "," << ink.y << " " << ink.width << "x" << ink.height;

  const auto loose = BitmapData::decode(toBytes(asset("images/loose")));
  ASSERT_TRUE(loose);
  ASSERT_EQ(loose->words().size(), 3u);
  // Café counts four letters although its last one takes two bytes in UTF-8, so letters are not
  // bytes.
  EXPECT_EQ(loose->words()[2].letters, 4);
  EXPECT_EQ(said(loose->words()), "The|Jade|Café");
  EXPECT_TRUE(within(loose->words()[2].box, loose->rect(), 0));
}

// A title kept to its board leaves the rest of its picture to the captions of the figures that a screen sets there,
// each from its point, as a card's gold and days stand under its name.
TEST_F(ContentBuilderTest, ATitleOnItsBoardCaptionsTheFiguresBelowIt) {
  sample("a/art.txt",
         "sheet s\n"
         "  card 420x330 title \"Month Card\" board=200 words=\"20,220,Gold a day;20,280,Days\"\n");
  ASSERT_EQ(build(), "");
  const SheetDescription sheet = SheetDescription::parse(asset("images/s.xml"));
  const DrawnWords& words = sheet.regions.at("card").words;
  // In order: Month, Card, then Gold, a, day, then Days.
  ASSERT_EQ(words.size(), 6u);
  for (int i = 0; i < 2; ++i) EXPECT_LT(words[i].box.bottom(), 200) << i;
  // Words 2 and 4 are the ends of the caption set at 20,220 and word 5 is the one set at 20,280.
  // Each must start at or below its point and end within 30 pixels of it.
  for (const auto& [word, top] : {std::pair{2, 220}, {4, 220}, {5, 280}}) {
    EXPECT_GE(words[word].box.x, 20) << word;
    EXPECT_GE(words[word].box.y, top) << word;
    EXPECT_LE(words[word].box.bottom(), top + 30) << word;
  }
}

// A medal's caption without a plate stands below its ring, whatever the medal's shape: on a square medal, or one wider
// than tall as the arena's chest, the ring's lower edge ran through its letters.
TEST_F(ContentBuilderTest, AMedalsCaptionStandsBelowItsRing) {
  const std::vector<std::string> sizes = {"100x78", "96x96", "60x60", "110x136"};
  std::string art;
  for (const std::string& size : sizes) {
    for (const char* color : {"gold", "jade"}) {
      // Gives names such as gold_100x78 and jade_100x78, two pictures of one size that differ only
      // in their colour.
      art += concat(color, "_", size, " ", size, " medal \"Daily Award\" symbol=🎁 color=", color, " words\n");
    }
  }
  sample("a/art.txt", art);
  ASSERT_EQ(build(), "");
  for (const std::string& size : sizes) {
    SCOPED_TRACE(size);
    const QImage gold = picture("images/gold_" + size), jade = picture("images/jade_" + size);
    ASSERT_FALSE(gold.isNull());
    ASSERT_EQ(gold.size(), jade.size());
    // The ring is what the two colours differ by; the caption and the symbol are the same on both.
    int ringFoot = -1;
    for (int y = 0; y < gold.height(); ++y) {
      for (int x = 0; x < gold.width(); ++x) {
        // Rows are visited from the top, so the last one kept is the lowest that differs.
        if (gold.pixel(x, y) != jade.pixel(x, y)) ringFoot = y;
      }
    }
    // Had both colours come out alike, ringFoot would still be -1 and the comparison with the
    // caption would pass without a ring to compare.
    ASSERT_GE(ringFoot, 0) << "the rings were drawn";
    const auto decoded = BitmapData::decode(toBytes(asset("images/gold_" + size)));
    ASSERT_TRUE(decoded);
    ASSERT_FALSE(decoded->words().empty());
    // Starts at the picture's lower edge, so that the words can only move it up to the highest of
    // their tops.
    double wordsTop = gold.height();
    for (const DrawnWord& word : decoded->words()) wordsTop = std::min(wordsTop, word.box.y);
    EXPECT_LT(ringFoot, wordsTop);
  }
}

// Along a tall handle or tab a word is turned to read downwards, not stacked a letter to a line.
TEST_F(ContentBuilderTest, ASidewaysCaptionRunsAlongItsButtonOrTabAsOneWord) {
  sample("a/art.txt",
         "sheet s\n"
         "  handle 46x412 button \"Blacklist\" sideways\n"
         "  tab_{up,down} 60x134 tab \"Gear\" sideways\n");
  ASSERT_EQ(build(), "");
  const SheetDescription sheet = SheetDescription::parse(asset("images/s.xml"));
  // The counts are those of the whole captions, 9 for Blacklist and 4 for Gear; a word broken into
  // single letters would fail here and in the count of words.
  for (const auto& [region, letters] : {std::pair{"handle", 9}, {"tab_up", 4}, {"tab_down", 4}}) {
    SCOPED_TRACE(region);
    const DrawnWords& words = sheet.regions.at(region).words;
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].letters, letters);
    // A word lying across the handle would be wider than tall, so this proportion shows that it
    // was turned.
    EXPECT_GT(words[0].box.height, 1.5 * words[0].box.width);
    const Rect area = sheet.regions.at(region).area;
    EXPECT_LE(words[0].box.width, area.width);
    EXPECT_LE(words[0].box.height, area.height);
  }
}

// A button's frames are counted by its name's last number, with noughts before it or not: the third is drawn
// greyed, the second pressed. A number that counts something else is a frame of its own, drawn as it is.
TEST_F(ContentBuilderTest, AButtonsThirdFrameIsGreyedWhateverNoughtsLeadItsNumber) {
  // The last group expands to floor11, floor12 and floor13. Their last numbers are 11 to 13, so
  // none of them is the third frame of a button, whereas padded03 and twice003 both count as 3.
  sample("a/art.txt",
         "sheet s\n"
         "  bare{1..3} 100x40 button \"Go\" color=red\n"
         "  padded0{1..3} 100x40 button \"Go\" color=red\n"
         "  twice00{1..3} 100x40 button \"Go\" color=red\n"
         "  floor1{1..3} 100x40 button \"Go\" color=red\n");
  ASSERT_EQ(build(), "");
  const SheetDescription sheet = SheetDescription::parse(asset("images/s.xml"));
  const QImage whole = picture("images/s");
  // The most saturated colour of a frame: a greyed one has none.
  const auto colourOf = [&](const std::string& region) {
    const QImage frame = whole.copy(toQRect(sheet.regions.at(region).area));
    int most = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        const QColor pixel = frame.pixelColor(x, y);
        // Pixels with an alpha of 200 or less are passed over, so a soft edge cannot decide a
        // frame's colour.
        if (pixel.alpha() > 200) most = std::max(most, pixel.hsvSaturation());
      }
    }
    return most;
  };
  // Qt gives saturation from 0 to 255, so this leaves a greyed frame room for a slight tint.
  constexpr int kGrey = 40;
  for (const std::string name : {"bare", "padded0", "twice00"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(colourOf(name + "1"), kGrey);
    EXPECT_GT(colourOf(name + "2"), kGrey);
    EXPECT_LT(colourOf(name + "3"), kGrey);
    EXPECT_FALSE(whole.copy(toQRect(sheet.regions.at(name + "1").area)) ==
                 whole.copy(toQRect(sheet.regions.at(name + "2").area)))
        << "the pressed frame is drawn as the normal one";
  }
  // Ends in the digit 3 but counts as 13, so it must keep its red.
  EXPECT_GT(colourOf("floor13"), kGrey);
}

TEST_F(ContentBuilderTest, MoviesPicturesOfWordsCarryTheirBoxes) {
  sample("a/art.txt",
         "movie m 300x100\n"
         "  - 240x40 ribbon \"The Jade Cave\" at=10,20\n"
         "  - 40x40 fill\n");
  ASSERT_EQ(build(), "");
  const Ref<MovieClip> clip = (*MovieFile::decode(asBytes(asset("images/m"))))->createClip();
  ASSERT_EQ(clip->numChildren(), 2);
  const DrawnWords ribbon = Movie::wordsDrawnIn(*clip->childAt(0));
  ASSERT_EQ(ribbon.size(), 3u);
  EXPECT_EQ(ribbon[2].letters, 4);
  const Rect box = clip->childAt(0)->localBounds();
  // Cutting a word's box by the picture's bounds leaves it unchanged only if it lies wholly inside
  // them.
  for (const DrawnWord& word : ribbon) EXPECT_TRUE(box.intersected(word.box) == word.box);
  EXPECT_TRUE(Movie::wordsDrawnIn(*clip->childAt(1)).empty());
}

TEST_F(ContentBuilderTest, MoviesPlayInTheClient) {
  sample("a/art.txt",
         "movie m 200x200 frames=5\n"
         "  ball 20x10 fill at=10,30 to=50,30 frames=2\n"
         "  late 8x8 fill show=3..4\n"
         "  text amount 60x20 \"12\"\n"
         "  label middle 3\n"
         "  symbol G1 frames=4\n"
         "    - 6x6 fill\n");
  ASSERT_EQ(build(), "");
  const Ref<MovieFile> file = *MovieFile::decode(asBytes(asset("images/m")));
  const Ref<MovieClip> clip = file->createClip();
  EXPECT_EQ(clip->totalFrames(), 5);
  // A new clip stands before frame 3, and late is shown only in frames 3 and 4. It must appear at
  // the label and be gone again at frame 5.
  EXPECT_FALSE(clip->childByName("late"));
  EXPECT_TRUE(clip->childByName("amount"));
  clip->gotoAndStop("middle");
  EXPECT_TRUE(clip->childByName("late"));
  // From 10 to 50 over five frames the ball stands at 10, 20, 30, 40 and 50, so the label's frame
  // 3 has it at 30.
  EXPECT_EQ(clip->childByName("ball")->x(), 30);
  EXPECT_EQ(clip->childByName("ball")->width(), 20);
  clip->gotoAndStop(5);
  EXPECT_FALSE(clip->childByName("late"));
  // A symbol has a length of its own, 4 frames here against the movie's 5, and is made from the
  // file by its name.
  EXPECT_EQ(file->createSymbol("G1")->totalFrames(), 4);
}

TEST_F(ContentBuilderTest, ServedBlocksJoinToTheInstalledFilesAfterAChange) {
  sample("a/files/assets/data/big.txt", std::string(2'500'000, 'x'));
  sample("a/art.txt", "loading/old fill\np fill color=#ff0000\n");
  ASSERT_EQ(build(), "");
  // The second list repaints p and drops the loading picture, so the next build has both a change
  // and a removal to carry through over the first one's output.
  sample("a/art.txt", "p fill color=#00ff00\n");
  ASSERT_EQ(build(), "");
  EXPECT_EQ(picture("images/p").pixel(0, 0), 0xff00ff00);
  // A picture that has left the lists must not stay behind from the build before.
  EXPECT_EQ(output("package/img_assets_loading_tw/old.png"), "");

  const Value recorded = *Amf3::decode(asBytes(output("installed/assets/config.data")));
  const XmlElement list = *Xml::parse(output("server/3.1.0_2_files.xml"));
  EXPECT_EQ(list.children.size(), 4u);
  for (const XmlElement& file : list.children) {
    std::string sent;
    std::string joined;
    for (const XmlElement& block : file.children) {
      const std::string bytes = output("server/" + block.attribute("url"));
      sent += bytes;
      // Each block is a compressed stream of its own, so the blocks are uncompressed one by one
      // and joined in the list's order; sent keeps the same bytes as they are served.
      joined += toText(*Zlib::uncompress(asBytes(bytes)));
    }
    // Comparing inside EXPECT_TRUE makes a mismatch print the file's name instead of millions of
    // bytes.
    EXPECT_TRUE(joined == output("installed/assets/" + file.attribute("url"))) << file.attribute("url");
    EXPECT_EQ(file.attribute("size"), std::to_string(joined.size()));
    EXPECT_EQ(file.attribute("compressSize"), std::to_string(sent.size()));
    // The list's md must equal the value that the installed config.data records under the same
    // name, so both sides describe one build.
    EXPECT_EQ(file.attribute("md"), recorded[file.attribute("url")].toString());
  }
}

}  // namespace
