/*
 * Loads one small sprite sheet whose pixel colours encode their own coordinates, then checks what
 * is cut, framed, chained and stretched from it by comparing colours and boxes. The fixture puts
 * the same picture and description into the test store and, packed, into a language folder, so a
 * case can read from either. Loads finish later than the call that starts them: a case opens
 * sheets or panels, calls finishLoads, and then looks at pixels. Missing assets gather in a list,
 * which cases that expect entries exchange for an empty one.
 */
#include "platform/base/Loop.h"
#include "support/DisplayTest.h"
#include "support/TestStore.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/cache/CCache.h"
#include "ui/movie/MovieBigImagesRender.h"
#include "ui/sheet/BigImagesManager.h"
#include "ui/sheet/DialogSheet.h"

namespace {

// An entry in words is x, y, width, height and a letter count, measured in the whole untrimmed
// picture. Of the four entries in trimmed two count as words: nonsense holds no numbers, and
// 1,1,0,2,1 has no width. The regions turned and both cut the same pixels and differ in their
// frame; rotated has to be understood in either case of letters.
constexpr char kDescription[] = R"(<a>
  <SubTexture name="plain" x="0" y="0" width="4" height="3" frameWidth="0"/>
  <SubTexture name="trimmed" x="4" y="0" width="4" height="2" frameX="-3" frameY="-5" frameWidth="10" frameHeight="9"
    words="3,5,4,2,3 1,1,2,2,9 nonsense 1,1,0,2,1"/>
  <SubTexture name="turned" x="8" y="1" width="3" height="6" rotated="TRUE"/>
  <SubTexture name="both" x="8" y="1" width="3" height="6" rotated="true" frameX="-1" frameY="-2" frameWidth="8" frameHeight="12"
    words="2,3,4,1,2"/>
  <SubTexture name="run/2" width="1" height="1"/><SubTexture name="run/10" width="1" height="1"/>
  <SubTexture name="run/B" width="1" height="1"/><SubTexture name="run/a" width="1" height="1"/>
</a>)";

// Every pixel of the image tells where it lies.
uint32_t colorAt(int x, int y) { return 0xFF000000 | x << 12 | y << 4; }

Ref<BitmapData> numberedImage() {
  auto image = make<BitmapData>(12, 8);
  // The index runs row by row: i = 17 gives x = 5, y = 1 and the colour 0xFF005010.
  for (int i = 0; i < 12 * 8; ++i) image->setPixel(i % 12, i / 12, colorAt(i % 12, i / 12));
  return image;
}

class SheetsTest : public DisplayTest {
 protected:
  SheetsTest() {
    files.add("assets/s.png", numberedImage()->encodePng());
    files.add("assets/s.xml", toBytes(kDescription));
    files.open();
    // The same bytes as in the store, so one set of expectations serves whichever place a load
    // reads from.
    files.pack("assets_yuenan/s.png", asText(numberedImage()->encodePng()));
    files.pack("assets_yuenan/s.xml", kDescription);
  }

  // Returns with the load finished, so regions can be read at once. A sheet that failed is
  // returned too, and isOK tells.
  Ref<CBigImages> loaded(SheetOptions options = {}) {
    auto sheet = CBigImages::open(*screen, "assets/s", {}, std::move(options));
    finishLoads();
    return sheet;
  }

  TestStore files;
};

TEST_F(SheetsTest, ADialogsSheetHoldsItsContentOnlyWhileItLoads) {
  for (const bool exists : {true, false}) {
    bool shown = false;
    auto content = make<Object>();
    // Weak, since a strong reference here would itself keep the content alive and hide what the
    // load holds.
    const Weak<Object> watched = content;
    DialogSheet::open(*content, exists ? "assets/s" : "assets/missing", [&shown] { shown = true; });
    content.reset();
    finishLoads();
    EXPECT_EQ(shown, exists);
    EXPECT_FALSE(watched) << exists;
  }
  EXPECT_EQ(std::exchange(missingAssets, {}).size(), 1u);
}

TEST_F(SheetsTest, CutsPlainTrimmedAndTurnedRegionsFromStoreAndLanguageFolder) {
  // The store pass has to come first: nothing in the loop switches the store on again.
  for (const bool fromStore : {true, false}) {
    if (!fromStore) TestStore::switchOff(kAreaVietnam);
    const auto sheet = loaded({.saveBigBitmapData = fromStore});
    ASSERT_TRUE(sheet->isOK());
    EXPECT_EQ(sheet->getBitmapData("plain")->rect(), Rect(0, 0, 4, 3));
    EXPECT_EQ(sheet->getBitmapData("plain"), sheet->getBitmapData("plain"));
    EXPECT_EQ(sheet->getBitmapData("trimmed")->rect(), Rect(0, 0, 10, 9));
    // The frame offset -3,-5 moves the region's first pixel, 4,0 in the sheet, to 3,5 of the whole
    // picture.
    EXPECT_EQ(sheet->getBitmapData("trimmed")->pixel(3, 5), colorAt(4, 0));
    // The 3 by 6 region comes out 6 by 3. Its top row is the sheet's column 10 read downwards: i =
    // 0 is 10,1 and i = 5 is 10,6. The last pixel, i = 17, is 8,6.
    for (int i = 0; i < 18; ++i) {
      EXPECT_EQ(sheet->getBitmapData("turned")->pixel(i % 6, i / 6), colorAt(10 - i / 6, 1 + i % 6));
    }
    // A turned region's frame size is given as the sheet stores it, so 8 by 12 becomes 12 by 8,
    // while the offsets -1,-2 already refer to the upright picture.
    EXPECT_EQ(sheet->getBitmapData("both")->rect(), Rect(0, 0, 12, 8));
    EXPECT_EQ(sheet->getBitmapData("both")->opaqueBounds(), Rect(1, 2, 6, 3));
    EXPECT_EQ(sheet->getBitmap("both")->imageName(), "both");
  }
}

// The words drawn into a region lie where the whole picture shows them, and a frame's trimmed pixels carry them from
// their own corner; what does not read as a word is left out.
TEST_F(SheetsTest, ARegionsWordsLieWhereItsWholePictureOrItsTrimmedFrameShowsThem) {
  for (const bool fromStore : {true, false}) {
    const auto sheet = loaded({.saveBigBitmapData = fromStore, .isFrameData = !fromStore});
    const DrawnWords& whole = sheet->getBitmapData("trimmed")->words();
    ASSERT_EQ(whole.size(), 2u) << fromStore;
    EXPECT_EQ(whole[0].box, Rect(3, 5, 4, 2));
    EXPECT_EQ(whole[0].letters, 3);
    EXPECT_EQ(whole[1].box, Rect(1, 1, 2, 2));
    const DrawnWords& trimmed = sheet->getFrameDate("trimmed")->bitmapdata->words();
    ASSERT_EQ(trimmed.size(), 2u);
    EXPECT_EQ(trimmed[0].box, Rect(0, 0, 4, 2));
    // Taking off the offset 3,5 turns 1,1 into -2,-4: a word outside the trimmed pixels stays in
    // the list with negative coordinates.
    EXPECT_EQ(trimmed[1].box, Rect(-2, -4, 2, 2));
    EXPECT_TRUE(sheet->getBitmapData("plain")->words().empty());
    // A turned region's lie in the upright picture as they do in another's, and in its turned pixels turned with them.
    const DrawnWords& upright = sheet->getBitmapData("both")->words();
    ASSERT_EQ(upright.size(), 1u);
    EXPECT_EQ(upright[0].box, Rect(2, 3, 4, 1));
    EXPECT_EQ(upright[0].letters, 2);
    // Without the offset the word is at 1,1 of the upright pixels, 4 wide and 1 high. Upright row
    // 1 is stored column 2 - 1 = 1, and upright x runs down the column, so the sides swap.
    EXPECT_EQ(sheet->getFrameDate("both")->bitmapdata->words().at(0).box, Rect(1, 1, 1, 4));
    // A part of the picture keeps what shows of them in its own pixels.
    const DrawnWords part = sheet->getBitmapData("trimmed")->copy({4, 5, 6, 4})->words();
    ASSERT_EQ(part.size(), 1u);
    // The part starts at 4,5, so the word at 3,5 loses its first column and moves to the corner;
    // the word at 1,1 lies outside and is dropped.
    EXPECT_EQ(part[0].box, Rect(0, 0, 3, 2));
  }
}

TEST_F(SheetsTest, FramesAreShownExactlyWhereTheWholePictureHasThem) {
  const auto sheet = loaded({.isFrameData = true});
  for (const char* name : {"trimmed", "both"}) {
    const auto render = make<MovieBigImagesRender>();
    render->setData(sheet->getFrameDateList(name));
    render->show(1);
    const auto whole = sheet->getBitmapData(name);
    const auto drawn = make<BitmapData>(whole->width(), whole->height());
    drawn->draw(render);
    // Comparing encoded pictures covers size and pixels at once, so a frame drawn one pixel off
    // fails.
    EXPECT_EQ(drawn->encodePng(), whole->encodePng()) << name;
  }
}

TEST_F(SheetsTest, LoadListsChainsAndNameOrder) {
  const auto runs = loaded({.isFrameData = true, .loadList = {"run/"}});
  std::string order;
  for (const FrameDate& frame : runs->getFrameDateList()) order += frame.name + " ";
  // Names compare character by character, without regard to case: 10 precedes 2 because 1 precedes
  // 2, and a precedes B, which byte order would reverse.
  EXPECT_EQ(order, "run/10 run/2 run/a run/B ");

  const auto figure = loaded({.isFrameData = true});
  figure->concatCBigImages(runs);
  // With no load list, figure has run/ regions of its own, yet the first frame has to be the very
  // bitmap that the chained sheet hands out.
  EXPECT_EQ(figure->getFrameDateList("run/")[0].bitmapdata, runs->getFrameDate("run/10")->bitmapdata);
  EXPECT_EQ(figure->getFrameDateList("t").size(), 2u);
  // Disposal runs down the chain: runs is still referenced here, but its sheet is gone.
  figure->dispose();
  EXPECT_FALSE(runs->isOK());

  TestStore::switchOff(kAreaVietnam);
  // A load list that matches no region leaves a sheet that is not OK.
  EXPECT_FALSE(loaded({.loadList = {"idle/"}})->isOK());
}

TEST_F(SheetsTest, SeveralSheetsCompleteOnceEvenWithOneMissing) {
  int builds = 0;
  const auto sheets = BigImagesManager::open(*screen, {"assets/none", "assets/s"}, [&] { ++builds; });
  finishLoads();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(sheets->getBitmap("plain")->width(), 4);
  // An unknown region gives a 2 by 2 bitmap instead of null, and its name joins the missing list
  // after the sheet that failed to load.
  EXPECT_EQ(sheets->getBitmapData("nameless")->rect(), Rect(0, 0, 2, 2));
  EXPECT_EQ(std::exchange(missingAssets, {}), (std::vector<std::string>{"assets/none.swf", "sheet region nameless"}));
}

TEST_F(SheetsTest, SheetsOfTheirOwnKeyAndEndingReachTheBuildThatTakesThem) {
  Ref<CBigImages> found;
  BigImagesManager::openSheets(*screen, {{"assets/s.png", "assets/s.xml", "mine"}},
                               [&](BigImagesManager& sheets) { found = sheets.getBigImages("mine"); });
  finishLoads();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->getBitmap("plain")->width(), 4);
}

TEST_F(SheetsTest, AClosedScreenLeavesNothingBehindButWhatOthersShow) {
  const auto counts = [] {
    // Lets work put off to a later tick finish, so that both readings are taken at rest.
    Loop::advance(100ms);
    return std::tuple(Object::liveCount(), Object::listenerCount(), BitmapData::liveCount(), Loop::jobCount());
  };
  CCache::cache();  // Made on first use, and kept for good.
  const auto before = counts();
  Ref<Bitmap> elsewhere;
  for (const bool closedWhileLoading : {true, false}) {
    bool built = false;
    // The second round opens on the screen that the first one disposed.
    const auto sheet = CBigImages::open(*screen, "assets/s", [&] { built = true; });
    if (!closedWhileLoading) {
      finishLoads();
      screen->addPicture({}, sheet, "turned");
      screen->add<PGrid9BasicPanel>(50, 50, Padding(1), "assets/s.png");
      screen->addLabel({}, "Title");
      elsewhere = sheet->getBitmap("plain");
    }
    screen->dispose();
    finishLoads();
    EXPECT_EQ(built, !closedWhileLoading);
  }
  EXPECT_EQ(elsewhere->bitmapData()->pixel(1, 1), colorAt(1, 1));
  // Released before counting, because this bitmap rightly outlives the screen.
  elsewhere.reset();
  EXPECT_EQ(counts(), before);
}

TEST_F(SheetsTest, NineSlicesKeepTheirCornersAtAnySize) {
  // The padding reads top, right, bottom, left: with 4 on the left and 2 on top, pixel 3,1 is the
  // last one of its corner.
  const auto panel = screen->add<PGrid9BasicPanel>(20, 20, Padding(2, 3, 1, 4), "assets/s.png");
  panel->update(100, 60);
  EXPECT_EQ(panel->width(), 100);
  finishLoads();
  const auto pixels = panel->childAt(0).as<Bitmap>()->bitmapData();
  EXPECT_EQ(pixels->opaqueBounds(), Rect(0, 0, 100, 60));
  EXPECT_EQ(pixels->pixel(3, 1), colorAt(3, 1));
  // The last pixel of the stretched middle, 4 from the right and 2 from the bottom: 12 - 4 = 8 and
  // 8 - 2 = 6.
  EXPECT_EQ(pixels->pixel(96, 58), colorAt(8, 6));
  EXPECT_EQ(pixels->pixel(97, 59), colorAt(9, 7));

  const GridBitmapData slices(numberedImage(), Padding(3));
  // A size of 0 stands for the picture's own size.
  EXPECT_EQ(slices.stretched(0, 0)->encodePng(), numberedImage()->encodePng());
  // Smaller than the 3 + 3 pixels of padding, the result still has the size asked for.
  EXPECT_EQ(slices.stretched(2, 2)->opaqueBounds(), Rect(0, 0, 2, 2));
  EXPECT_EQ(RTools::getGrid9BitmapData(numberedImage(), 90, 90)->opaqueBounds(), Rect(0, 0, 90, 90));
}

TEST_F(SheetsTest, RowsThatShowOneBackgroundShareItsPixelsUntilTheyAreDrawnInto) {
  const auto pixelsOf = [](const Ref<PGrid9BasicPanel>& panel) { return panel->childAt(0).as<Bitmap>()->bitmapData(); };
  std::vector<Ref<PGrid9BasicPanel>> rows;
  for (int row = 0; row < 3; ++row) rows.push_back(screen->add<PGrid9BasicPanel>(60, 20, Padding(2), "assets/s.png"));
  const auto wider = screen->add<PGrid9BasicPanel>(70, 20, Padding(2), "assets/s.png");
  const auto thinner = screen->add<PGrid9BasicPanel>(60, 20, Padding(1), "assets/s.png");
  finishLoads();
  // They share one picture, loaded once, and one stretch of it for each size and padding.
  EXPECT_EQ(pixelsOf(rows[1]), pixelsOf(rows[0]));
  EXPECT_EQ(pixelsOf(rows[2]), pixelsOf(rows[0]));
  EXPECT_NE(pixelsOf(wider), pixelsOf(rows[0]));
  EXPECT_NE(pixelsOf(thinner), pixelsOf(rows[0]));
  EXPECT_EQ(pixelsOf(rows[2])->pixel(59, 19), colorAt(11, 7));

  pixelsOf(rows[0])->setPixel(30, 10, 0xFFFFFFFF);
  // The size is unchanged, yet the update must not take up the stretch that was just drawn into.
  rows[1]->update(60, 20);
  EXPECT_NE(pixelsOf(rows[1]), pixelsOf(rows[0]));
  // Eight middle columns spread over 56 pixels, 7 each: 2 + (30 - 2) / 7 = 6. Four middle rows
  // over 16, 4 each: 2 + (10 - 2) / 4 = 4.
  EXPECT_EQ(pixelsOf(rows[1])->pixel(30, 10), colorAt(6, 4));
}

TEST_F(SheetsTest, APanelGivenAPathAloneDrawsThatPictureAndNotTheToolBarsFrame) {
  files.add("assets/images/img/bar.png", numberedImage()->encodePng());
  files.add("assets/images/img/bar.xml",
            toBytes(R"(<a><SubTexture name="img_guid9" x="0" y="0" width="4" height="3" frameWidth="0"/></a>)"));
  files.open();
  const auto bar = CBigImages::open(*screen, "assets/images/img/bar");
  finishLoads();
  PGrid9BasicPanel::toolBarSheet.wire([bar] { return bar; });
  const auto framed = screen->add<PGrid9BasicPanel>(40, 30, Padding(1));
  const auto named = screen->add<PGrid9BasicPanel>(40, 30, Padding(1), "assets/images/img/img_guid9.swf");
  const auto own = screen->add<PGrid9BasicPanel>(40, 30, Padding(1), "assets/s.png");
  const auto unnamed = screen->add<PGrid9BasicPanel>(40, 30, Padding(1), "assets/images/img/.swf");
  finishLoads();
  // The wiring is static and would otherwise reach into later tests.
  PGrid9BasicPanel::toolBarSheet.wire(nullptr);
  // The tool bar's frame is the 4 by 3 corner of the picture; the panel's own picture is the whole of it.
  const auto corner = [](const Ref<PGrid9BasicPanel>& panel) {
    return panel->childAt(0).as<Bitmap>()->bitmapData()->pixel(39, 29);
  };
  EXPECT_EQ(framed->key(), PGrid9BasicPanel::kDefaultKey);
  EXPECT_EQ(corner(framed), colorAt(3, 2));
  EXPECT_EQ(named->key(), PGrid9BasicPanel::kDefaultKey);
  EXPECT_EQ(corner(named), colorAt(3, 2));
  EXPECT_EQ(own->key(), "s");
  EXPECT_EQ(corner(own), colorAt(11, 7));
  // A path whose file name is empty falls back to the default key.
  EXPECT_EQ(unnamed->key(), PGrid9BasicPanel::kDefaultKey);
  EXPECT_EQ(corner(unnamed), colorAt(3, 2));
  EXPECT_TRUE(missingAssets.empty());
}

}  // namespace
