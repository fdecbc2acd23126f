#include <QImage>

#include "gpu/GpuTest.h"
#include "gpu/base/CacheExamine.h"
#include "gpu/card/NpcColorHead3D.h"
#include "gpu/digits/CBmpNumEasy3D.h"
#include "gpu/figure/LoadPlayer3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/text/CText3D.h"
#include "gpu/text/CText3DCache.h"
#include "gpu/texture/CTextTextures.h"
#include "gpu/texture/CTextture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureCache.h"
#include "platform/texture/Texture.h"

namespace {

using GpuPictures = GpuTest;

constexpr char kStar[] = "assets/images/img/bg_npc_big/star.png";
constexpr char kDot[] = "assets/images/img/img_dian_1.png";

TEST(GpuPacker, FillsRowsWithAGap) {
  RectangularManager packer(512, 256);
  for (const Point expected : std::vector<Point>{{0, 0}, {101, 0}, {202, 0}, {303, 0}, {404, 0}, {0, 31}}) {
    RectangleBox box{100, 30};
    ASSERT_TRUE(packer.addBox(box));
    EXPECT_EQ(Point(box.x, box.y), expected);
  }
  RectangleBox whole{512, 256}, largest{511, 255};
  EXPECT_FALSE(RectangularManager(512, 256).addBox(whole));
  EXPECT_TRUE(RectangularManager(512, 256).addBox(largest));
}

TEST_F(GpuPictures, APanelFillsAtTheRefreshAndAgainAfterReopening) {
  for (int opening = 0; opening < 2; ++opening) {
    const auto panel = scene->addAt<CSprite3D>({60, 60});
    const auto star = panel->add<CImage3DCache>(kStar);
    const auto label = panel->addAt<CText3DCache>({40, 0}, "Silver <font color='#ffea00'>pouch</font>");
    panel->addAt<CText3D>({300, 0}, "Own texture\nsecond line", 0x530E06);
    panel->addAt<CBmpNumEasy3D>({0, 60}, -1.5, 0, true, true);
    const auto card = panel->addAt<NpcColorHead3D>({0, 120});
    card->updateColor(4);
    card->updateSystemID(1002);
    card->updateStar(3);
    card->updateLevel(42);
    card->updateName("Little Plum", 4);
    card->setNameOffsetY(22);
    bool reported = false;
    const auto examine = scene->keep(make<CacheExamine>());
    examine->adds(panel, label);
    examine->isOKFun([&] { reported = true; });

    run("wait 250ms\nsee-no \"Silver\"\nsee \"Own texture\"");
    EXPECT_FALSE(scene->CacheIsOK());
    EXPECT_FALSE(reported);
    run("wait 200ms\nsee \"Silver\"\nsee \"-1.5%\"\nsee \"42\"\nsee image:npc_bg_44\nsee-no image:select_head");
    run("shot gpu-panel.png");
    EXPECT_TRUE(reported);
    EXPECT_EQ(star->texture()->bitmapData(), label->texture()->bitmapData());
    EXPECT_TRUE(make<CImage3DCache>(kStar)->CacheIsOK());

    GpuStageStart::stop();
    EXPECT_FALSE(panel->CacheIsOK());
    openScene();
  }
}

TEST_F(GpuPictures, TheSheetChangesOnlyAtARefreshAndOverflowIsReadyAtOnce) {
  TextureCacheManager& cache = TextureCacheManager::getInstance();
  const auto small = make<BitmapData>(10, 10, true, 0xFFFF0000);
  cache.addBitmapData("first", *small);
  run("wait 300ms");
  const uint64_t stamp = cache.getTexture("first")->stamp();
  cache.addBitmapData("second", *small);
  cache.addBitmapData("huge", *make<BitmapData>(512, 256));
  EXPECT_EQ(cache.getTexture("first")->stamp(), stamp);
  EXPECT_TRUE(cache.getIsLoads({"first", "huge"}));
  EXPECT_EQ(cache.getIsLoad("second"), TextureCacheManager::kWaiting);
  run("wait 300ms");
  EXPECT_EQ(cache.getTexture("second")->alphaAt({9, 9}), 255);

  cache.disponse();
  EXPECT_TRUE(make<CText3DCache>("no sheet")->CacheIsOK());
}

TEST_F(GpuPictures, ReadinessClimbsAndRedrawsTheRenderImage) {
  const auto outer = scene->add<CSprite3D>();
  const auto image = outer->add<CSprite3D>()->add<CImage3D>(kStar);
  const auto picture = outer->renderImage();
  int reports = 0;
  scene->on(ICache::Event_CSpriteLayer3D_cache_changer, [&] { ++reports; });
  run("wait 300ms");
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(picture->width(), image->width());
  EXPECT_EQ(picture->texture()->alphaAt({13, 13}), 255);
}

TEST_F(GpuPictures, MissingFilesLeaveBlanks) {
  run("allow asset");
  int shown = 0, sheets = 0;
  const auto own = scene->add<CImage3D>("assets/images/none.png", 0, 0, [&] { ++shown; });
  const auto shared = scene->add<CImage3DCache>("assets/images/none.png");
  const auto noImage = scene->keep(make<CTextureAtlas>([&] { ++sheets; }));
  noImage->load("assets/images/none.png", "assets/images/gpu/sampler.xml");
  const auto noText = scene->keep(make<CTextureAtlas>([&] { ++sheets; }));
  noText->load(kStar, "assets/images/none.xml");
  run("wait 1s");
  EXPECT_TRUE(own->CacheIsOK());
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(shared->CacheIsOK());
  EXPECT_EQ(sheets, 2);
  EXPECT_EQ(noImage->textureAtls()->texture("card")->size(), Size(2, 2));
  EXPECT_TRUE(noText->textureAtls()->names().empty());
}

TEST_F(GpuPictures, SourcesRefillInPlaceAndSplitLines) {
  int calls = 0;
  const auto source = make<CTextture>([&] { ++calls; });
  EXPECT_THROW(source->load(), std::invalid_argument);
  source->load(kStar);
  run("wait 300ms");
  const auto texture = source->texture();
  source->load(kDot);
  run("wait 300ms");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(texture->name(), kDot);

  const auto lines = make<CTextTextures>("a\n\nb");
  EXPECT_EQ(lines->getTexture(1)->name(), "text:<font size=\"24\">b</font>");
  EXPECT_FALSE(lines->getTexture(2));
}

// The pixels of a picture that are not wholly clear: a glow covers more of them about the same letters.
int covered(const Ref<Texture>& picture) {
  const auto pixels = picture->toBitmapData();
  int count = 0;
  for (int y = 0; y < pixels->height(); ++y) {
    for (int x = 0; x < pixels->width(); ++x) count += (pixels->pixel(x, y) >> 24) > 0;
  }
  return count;
}

// A background or a figure stays as long as its scene: its pixels may go once its texture holds them, and come back
// from the file, the same, for whatever reads them.
TEST_F(GpuPictures, PicturesFromFilesLetGoOfTheirPixelsAndReadThemAgain) {
  // Else the pixels come back from the picture cache's queue, shared with the copy that waits there.
  PictureCache::setEnabled(false);
  const auto background = make<CTextture>([] {});
  background->load(kStar);
  const auto figure = scene->keep(make<LoadPlayer3D>(LoadPlayer3D::kFallbackFigure));
  figure->load();
  run("wait 300ms");
  ASSERT_TRUE(background->texture() && figure->textureAtls());
  const Ref<Texture> page = figure->textureAtls()->texture(figure->textureAtls()->names().front());
  for (const Ref<BitmapData>& pixels : {background->texture()->bitmapData(), page->bitmapData()}) {
    const Ref<BitmapData> decoded = pixels->clone();
    ASSERT_FALSE(decoded->opaqueBounds().isEmpty()) << pixels->source();
    pixels->releasePixels();
    EXPECT_NE(pixels->image().constBits(), decoded->image().constBits()) << pixels->source();
    EXPECT_EQ(pixels->image(), decoded->image()) << pixels->source();
  }
  PictureCache::setEnabled(true);
}

// Names on a dark plate: only a line in a dark ink gets the pale glow, which covers pixels around its letters.
TEST_F(GpuPictures, TextLinesOnDarkGlowOnlyWhereTheInkIsDark) {
  const std::string html = "<font color='#005a8d'>Steppe</font>\n<font color='#ffea00'>Steppe</font>";
  const auto plain = make<CTextTextures>(html);
  const auto onDark = make<CTextTextures>(html, true);
  EXPECT_GT(covered(onDark->getTexture(0)), covered(plain->getTexture(0)));
  EXPECT_EQ(covered(onDark->getTexture(1)), covered(plain->getTexture(1)));
}

// A head card's name plate is dark as well: a name in the blue of quality 3 glows, one in the gold of quality 7 does
// not, and a name that turns from one to the other takes the other's look.
TEST_F(GpuPictures, AHeadCardsNameGlowsOnItsPlateUnlessItsInkIsLight) {
  const auto card = scene->add<NpcColorHead3D>();
  const auto coveredIn = [&](int quality) {
    card->updateName("Steppe", quality);
    run("wait 300ms");
    const auto plate = card->childAt(card->numChildren() - 1).as<Sprite>();
    return covered(plate->childAt(plate->numChildren() - 1).as<CText3DCache>()->texture());
  };
  const int gold = coveredIn(7);
  EXPECT_GT(coveredIn(3), gold);
  EXPECT_EQ(coveredIn(7), gold);
}

// A card set smaller, as on the formation's circle, takes two lines for a name that one would set too small as it
// shows, and its plate grows down to them; the same name on a card of full size, and a short one, keep one line.
TEST_F(GpuPictures, ASmallerHeadCardSetsALongNameOnTwoLines) {
  const auto card = scene->add<NpcColorHead3D>();
  const auto plateOf = [&](const char* name, double scale) {
    card->setScale(scale);
    card->updateName(name, 4);
    run("wait 300ms");
    const auto plate = card->childAt(card->numChildren() - 1).as<Sprite>();
    const auto text = plate->childAt(plate->numChildren() - 1).as<CText3DCache>();
    EXPECT_GT(text->texture()->height(), 0);
    return std::pair(card->nameGrowth(), text->height());
  };
  const auto [grown, twoLines] = plateOf("Mei Swiftwillow", 0.8);
  EXPECT_GT(grown, 10);
  const auto [kept, oneLine] = plateOf("Mei Swiftwillow", 1);
  EXPECT_EQ(kept, 0);
  EXPECT_GT(twoLines, oneLine * 1.4);
  EXPECT_EQ(plateOf("Lin", 0.8).first, 0);
}

TEST_F(GpuPictures, NumbersFormatAndLayOutTheirGlyphs) {
  EXPECT_EQ(make<CBmpNumEasy3D>(-12)->txt(), "12");
  EXPECT_EQ(make<CBmpNumEasy3D>(0, 0, false, true)->txt(), "0");
  EXPECT_EQ(make<CBmpNumEasy3D>(3, 5)->txt(), "3重");
  const auto percent = scene->add<CBmpNumEasy3D>(7, 0, true);
  percent->update("12.7");
  const auto number = scene->add<CBmpNumLoad3D>("1.5xB");
  const auto cross = number->getMultipleSign();
  EXPECT_EQ(number->width(), 110);
  run("wait 300ms\nsee \"12%\"");
  std::vector<double> places;
  for (const auto& glyph : number->children()) places.push_back(glyph->x());
  EXPECT_EQ(places, (std::vector<double>{0, 22, 34, 78}));
  EXPECT_EQ(number->childAt(3)->width(), 22);
  EXPECT_EQ(cross->imageName(), "+");
}

}  // namespace
