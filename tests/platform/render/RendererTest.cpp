#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/base/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Capture.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/RenderAhead.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "platform/texture/Scale9Image.h"

namespace {

constexpr uint32_t kBackground = 0x404040;
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
constexpr Rect kSquare{20, 20, 60, 60};
constexpr int kCell = 100;
constexpr int kColumns = 6;

int difference(uint32_t a, uint32_t b) {
  int most = 0;
  for (const int shift : {0, 8, 16}) most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
  return most;
}

int mostDifference(const QImage& a, const QImage& b) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) most = std::max(most, difference(a.pixel(x, y), b.pixel(x, y)));
  }
  return most;
}

// Red and green above, blue and white below.
Ref<BitmapData> quarters() {
  auto pixels = make<BitmapData>(60, 60, false, kWhite);
  pixels->fillRect({0, 0, 30, 30}, kRed);
  pixels->fillRect({30, 0, 30, 30}, kGreen);
  pixels->fillRect({0, 30, 30, 30}, kBlue);
  return pixels;
}

Ref<Shape> disc(Point center, double radius, uint32_t color, double alpha = 1) {
  auto shape = make<Shape>();
  shape->graphics().beginFill(color, alpha).drawCircle(center.x, center.y, radius);
  return shape;
}

std::function<void(Sprite&)> blended(BlendMode mode, uint32_t color, double alpha = 1) {
  return [=](Sprite& cell) { cell.add<Shape>(kSquare, color, alpha)->setBlendMode(mode); };
}

std::function<void(Sprite&)> filtered(Filter filter) {
  return [=](Sprite& cell) { cell.add<Shape>(kSquare, kRed)->setFilter(filter); };
}

struct Feature {
  const char* name;
  std::function<void(Sprite&)> build;
  std::vector<std::pair<Point, uint32_t>> expected;
};

const std::vector<Feature> kFeatures = {
    {"alpha", [](Sprite& c) { c.add<Shape>(kSquare, kWhite)->setAlpha(0.5); }, {{{50, 50}, 0xA0A0A0}}},
    {"turned and mirrored",
     [](Sprite& c) {
       auto bitmap = c.addAt<Bitmap>({50, 50}, quarters());
       bitmap->centerPivot();
       bitmap->setScale(-1.1, 1.1);
       bitmap->setRotation(45);
     },
     {{{50, 30}, kGreen}, {{70, 50}, kRed}}},
    {"colour offsets",
     [](Sprite& c) { c.addAt<Bitmap>({20, 20}, quarters())->setColorTransform({.red = 0.5, .blueOffset = 64}); },
     {{{30, 30}, 0x800040}}},
    {"add", blended(BlendMode::Add, 0x2040F0), {{{50, 50}, 0x6080FF}}},
    {"screen", blended(BlendMode::Screen, 0x800000), {{{50, 50}, 0xA04040}}},
    {"multiply", blended(BlendMode::Multiply, 0xFF8000), {{{50, 50}, 0x402000}}},
    {"none", blended(BlendMode::None, kRed, 0.5), {{{50, 50}, 0x800000}}},
    {"erase in a layer",
     [](Sprite& c) {
       c.setBlendMode(BlendMode::Layer);
       c.setAlpha(0.5);
       c.add<Shape>(kSquare, kWhite);
       c.addChild(disc({50, 40}, 15, 0))->setBlendMode(BlendMode::Erase);
     },
     {{{50, 40}, kBackground}, {{50, 70}, 0xA0A0A0}}},
    {"scroll rectangle",
     [](Sprite& c) { c.addAt<Bitmap>({20, 20}, quarters())->setScrollRect(Rect(30, 0, 20, 50)); },
     {{{25, 25}, kGreen}, {{45, 25}, kBackground}, {{15, 25}, kBackground}}},
    {"turned clip",
     [](Sprite& c) {
       auto shape = c.addAt<Shape>({50, 50}, Rect(-50, -50, 100, 100), kRed);
       shape->setClipRect(Rect(-25, -25, 50, 50));
       shape->setRotation(45);
     },
     {{{50, 20}, kRed}, {{25, 25}, kBackground}}},
    {"nested clear masks around an added child",
     [](Sprite& c) {
       c.setMask(c.addChild(disc({40, 50}, 30, 0, 0)));
       auto shape = c.add<Shape>(Rect(0, 0, 100, 100), 0x800000);
       shape->setBlendMode(BlendMode::Add);
       shape->setMask(disc({60, 50}, 30, 0));
     },
     {{{50, 50}, 0xC04040}, {{20, 50}, kBackground}, {{66, 28}, kBackground}}},
    {"masked layer",
     [](Sprite& c) {
       c.setBlendMode(BlendMode::Layer);
       c.setMask(c.addChild(disc({50, 50}, 30, 0)));
       c.add<Shape>(kSquare, kGreen);
       c.add<Shape>(Rect(0, 40, 100, 10))->setBlendMode(BlendMode::Erase);
     },
     {{{50, 60}, kGreen}, {{50, 45}, kBackground}, {{22, 22}, kBackground}}},
    {"perspective",
     [](Sprite& c) {
       auto card = c.addAt<Bitmap>({50, 50}, quarters());
       card->centerPivot();
       card->setPerspective(Perspective{{50, 50}, 160});
       card->setRotationY(50);
     },
     {{{70, 15}, kGreen}, {{37, 22}, kBackground}, {{40, 40}, kRed}}},
    {"outline", filtered(outlineFilter(kGreen)), {{{19, 50}, kGreen}, {{20, 50}, kRed}, {{17, 50}, kBackground}}},
    {"shadow", filtered(GlowFilter{.color = 0, .offsetX = 10}), {{{85, 50}, 0}, {{18, 50}, kBackground}}},
    {"inner knockout",
     filtered(GlowFilter{.color = kBlue, .strength = 8, .inner = true, .knockout = true}),
     {{{20, 50}, kBlue}, {{50, 50}, kBackground}}},
    {"blur", filtered(BlurFilter{15, 0}), {{{20, 50}, 0xA61E1E}, {{50, 19}, kBackground}}},
    {"colour matrix",
     filtered(ColorMatrixFilter{{0, 0, 0, 0, 16, 0.5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}}),
     {{{50, 50}, 0x1080FF}}},
    {"hole and line",
     [](Sprite& c) {
       c.graphics().lineStyle(4, kWhite).beginFill(kBlue).drawRoundRect(10, 10, 80, 80, 30).drawCircle(50, 50, 20);
     },
     {{{50, 50}, kBackground}, {{20, 50}, kBlue}, {{10, 50}, kWhite}}},
    {"gradient under a curve",
     [](Sprite& c) {
       c.graphics().beginLinearGradientFill({{0, kRed}, {1, kBlue}}, {10, 0}, {90, 0});
       c.graphics().moveTo(10, 80).curveTo(50, -40, 90, 80).endFill();
     },
     {{{50, 50}, 0x7E0081}, {{15, 25}, kBackground}}},
    {"tiled fill", [](Sprite& c) { c.graphics().beginBitmapFill(quarters()).drawRect(kSquare); }, {{{70, 70}, kRed}}},
    {"turned, trimmed and tinted region",
     [](Sprite& c) {
       const auto sheet = make<Texture>(quarters());
       auto image = c.add<Image>(make<Texture>(*sheet, TextureRegion{{30, 0, 30, 60}, Rect(-20, -40, 100, 100), true}));
       image->setColor(0xFF8000);
     },
     {{{30, 50}, 0x008000}, {{70, 50}, 0xFF8000}, {{30, 30}, kBackground}}},
    {"nine slices between pixels",
     [](Sprite& c) {
       c.addAt<Scale9Image>({4.5, 4.5}, make<Texture>(quarters()), Rect(10, 40, 10, 10))->setSize(90, 90);
     },
     {{{60, 30}, kRed}, {{70, 30}, kGreen}, {{60, 40}, kBlue}, {{54, 84}, kBlue}, {{93, 93}, kWhite}}},
    {"outlined text",
     [](Sprite& c) {
       auto field = c.addAt<TextField>({5, 30}, TextFormat{.size = 16, .color = kWhite});
       field->setText("Ink 江湖");
       field->setScale(1.3);
       field->setFilter(outlineFilter());
     },
     {}},
};

Point cellOf(int index) { return {index % kColumns * kCell, index / kColumns * kCell}; }

void expectEveryFeature(const BitmapData& picture) {
  for (int index = 0; index < kFeatures.size(); ++index) {
    for (const auto& [point, color] : kFeatures[index].expected) {
      const Point at = cellOf(index) + point;
      const uint32_t seen = picture.pixel(at.x, at.y);
      EXPECT_LE(difference(seen, color), 3)
          << kFeatures[index].name << " at " << point.x << "," << point.y << " is " << std::hex << seen;
    }
  }
}

class Renderer : public testing::Test {
 protected:
  Renderer() {
    stage.resize(kColumns * kCell, 4 * kCell);
    stage.setBackgroundColor(kBackground);
  }
  ~Renderer() override {
    stage.discardChildren();
    clearGpuRoot();
  }

  // Takes off the GPU root what this test laid on it. What it held before stays: the GPU layer's start, which is made
  // once a process, and a test that ran before this one may have made; discarded, the scenes of later tests would be
  // laid on a root that no longer shows.
  void clearGpuRoot() {
    for (const auto& child : std::vector(stage.gpuRoot().children())) {
      if (std::ranges::find(before_, child.get()) == before_.end()) child->discard();
    }
  }

  void showEveryFeature() {
    for (int index = 0; index < kFeatures.size(); ++index) {
      Sprite& root = index % 2 ? stage : stage.gpuRoot();
      kFeatures[index].build(*root.addAt<Sprite>(cellOf(index)));
    }
  }

  // Draws a frame if one is needed, and tells how many rasters that took; -1 without a frame.
  int frame() {
    if (!renderer.needsFrame()) return -1;
    Loop::settle();
    const int before = BitmapData::liveCount();
    screen.fill(0);
    SoftwareBackend backend(screen);
    renderer.drawFrame(backend);
    return BitmapData::liveCount() - before;  // Replaced rasters live until the end of the turn.
  }

  Stage& stage = Stage::get();
  const std::vector<const DisplayObject*> before_ = [this] {
    std::vector<const DisplayObject*> held;
    for (const auto& child : stage.gpuRoot().children()) held.push_back(child.get());
    return held;
  }();
  StageRenderer renderer;
  QImage screen{200, 200, QImage::Format_RGB32};
};

TEST_F(Renderer, SoftwareDrawsEveryFeature) {
  showEveryFeature();
  expectEveryFeature(*captureStageInSoftware());
}

TEST_F(Renderer, GlDrawsEveryFeatureAsSoftwareDoes) {
  showEveryFeature();
  const Ref<BitmapData> gl = captureStageWithGl();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  expectEveryFeature(*gl);
  // The second time, the small pictures come from shared pages.
  EXPECT_EQ(captureStageWithGl()->image(), gl->image());

  const Ref<BitmapData> software = captureStageInSoftware();
  for (int index = 0; index < kFeatures.size(); ++index) {
    int unlike = 0;
    for (int i = 0; i < kCell * kCell; ++i) {
      const Point at = cellOf(index) + Point(i % kCell, i / kCell);
      unlike += difference(gl->pixel(at.x, at.y), software->pixel(at.x, at.y)) > 24;
    }
    EXPECT_LT(unlike, 250) << kFeatures[index].name;  // The two treat slanted and stretched edges differently.
  }
  if (HasFailure()) {
    gl->image().save("renderer-gl.png");
    software->image().save("renderer-software.png");
  }
}

TEST_F(Renderer, DrawsOnlyWhenSomethingVisibleHasChanged) {
  const auto pixels = quarters();
  const auto shown = stage.gpuRoot().add<Bitmap>(pixels);
  const auto hidden = stage.add<Sprite>();
  const auto inHidden = hidden->add<Shape>(kSquare);
  const auto mask = make<Shape>(kSquare);
  hidden->setVisible(false);
  shown->setMask(mask);
  frame();

  inHidden->setX(5);
  make<Shape>(kSquare)->setX(5);
  EXPECT_EQ(frame(), -1);

  const std::vector<Action> changes = {[&] { pixels->setPixel(0, 0, kBlue); }, [&] { mask->setX(3); },
                                       [&] { hidden->setVisible(true); },      [&] { inHidden->graphics().clear(); },
                                       [&] { inHidden->removeFromParent(); },  [&] { pixels->dispose(); }};
  for (const Action& change : changes) {
    change();
    EXPECT_NE(frame(), -1) << &change - changes.data();
    EXPECT_EQ(frame(), -1);
  }
}

TEST_F(Renderer, KeepsRastersThroughMovesAndSharpensThemAfterScaling) {
  const auto group = stage.add<Sprite>();
  const auto glowing = group->add<Sprite>();
  const auto inner = glowing->add<Shape>(kSquare, kRed);
  glowing->setFilter(GlowFilter());
  group->addChild(disc({10, 10}, 10, kBlue));
  EXPECT_EQ(frame(), 2);

  glowing->setX(1);
  group->setRotation(3);
  group->setAlpha(0.9);
  EXPECT_EQ(frame(), 0);
  inner->setX(4);
  EXPECT_EQ(frame(), 1);

  for (const double scale : {1.05, 1.1, 1.2}) {
    group->setScale(scale);
    EXPECT_EQ(frame(), 0);
  }
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(frame(), -1);
}

TEST_F(Renderer, GlBatchesAnAtlasFreesTexturesAndSurvivesALostContext) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  const auto pixels = quarters();
  const auto sheet = make<Texture>(pixels);
  for (int i = 0; i < 50; ++i) {
    stage.gpuRoot()
        .addAt<Image>({i, 0}, make<Texture>(*sheet, TextureRegion{{i % 2 * 30, 0, 30, 30}}))
        ->setColor(0xFFFF00 + i);
  }
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().drawCalls(), 1);

  gl = OffscreenGl::create();
  gl->drawStage(renderer);
  EXPECT_EQ(gl->readPixels().pixel(0, 0), 0xFF000000 | kRed);

  sheet->refill(*make<BitmapData>(60, 60, false, kGreen));
  gl->drawStage(renderer);
  EXPECT_EQ(gl->readPixels().pixel(0, 0), 0xFF000000 | kGreen);

  pixels->dispose();
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().textureCount(), 0);
}

// A picture of two halves, as tall as `rows` strips of the pace allow.
Ref<BitmapData> halves(int width, int rows) {
  const int height = static_cast<int>(RenderAhead::kPixelsPerFrame * rows / width);
  const auto picture = make<BitmapData>(width, height, false, kRed);
  picture->fillRect({0, height / 2.0, width, height / 2.0}, kGreen);
  return picture;
}

TEST_F(Renderer, GlFillsWaitingPicturesAStripAFrameAndDrawsThemAsAnyOther) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  const auto ahead = halves(512, 3);
  const auto early = halves(512, 3);
  RenderAhead::add(make<BitmapData>(64, 64));  // Gone before its turn.
  RenderAhead::add(ahead);
  RenderAhead::add(early);

  // A software back end keeps no textures, and takes nothing.
  SoftwareBackend software(screen);
  renderer.drawFrame(software);
  EXPECT_EQ(RenderAhead::waiting(), 3);
  Loop::settle();

  for (int frames = 1; frames <= 3; ++frames) gl->drawStage(renderer);
  EXPECT_EQ(RenderAhead::waiting(), 1);  // The first is full after three frames.
  EXPECT_EQ(gl->backend().textureCount(), 1);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().textureCount(), 2);

  // One that is shown before it is full is filled whole then, in its own texture.
  for (const auto& picture : {ahead, early}) {
    stage.gpuRoot().addAt<Bitmap>({ahead == picture ? 0.0 : 100.0, 0}, picture)->setScale(0.25);
  }
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().textureCount(), 2);
  const QImage seen = gl->readPixels();
  for (const int x : {10, 110}) {
    EXPECT_EQ(seen.pixel(x, 5), 0xFF000000 | kRed);
    EXPECT_EQ(seen.pixel(x, ahead->height() / 4 - 5), 0xFF000000 | kGreen);
  }
  gl->drawStage(renderer);
  EXPECT_EQ(RenderAhead::waiting(), 0);
}

TEST_F(Renderer, GlRasterisesWaitingObjectsAsTheirParentWillShowThem) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  const auto parent = stage.addAt<Sprite>({10, 10});
  parent->setScale(1.5);
  const auto label = make<TextField>(TextFormat{.size = 16, .color = kWhite});
  label->setText("Ready ahead");
  label->setFilter(outlineFilter());
  RenderAhead::add(label, parent);
  gl->drawStage(renderer);
  EXPECT_EQ(RenderAhead::waiting(), 0);

  const int pictures = BitmapData::liveCount();
  const int textures = gl->backend().textureCount();
  parent->addChild(label, {20, 20});
  gl->drawStage(renderer);
  EXPECT_EQ(BitmapData::liveCount(), pictures);
  EXPECT_EQ(gl->backend().textureCount(), textures);
  const QImage seen = gl->readPixels();
  int inked = 0;
  for (int y = 40; y < 70; ++y) {
    for (int x = 40; x < 200; ++x) inked += seen.pixel(x, y) != (0xFF000000 | kBackground);
  }
  EXPECT_GT(inked, 100);
}

// A few small pictures that stay after the screen that opened a page has gone move back to the first page.
TEST_F(Renderer, GlGathersWhatLittleLivesOnALaterPage) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  std::vector<Ref<Bitmap>> large;  // Eight fill the first page.
  for (int i = 0; i < 8; ++i) {
    large.push_back(stage.gpuRoot().addAt<Bitmap>({i * 10.0, 0}, make<BitmapData>(500, 250, false, kRed)));
  }
  stage.gpuRoot().addAt<Bitmap>({150, 150}, make<BitmapData>(20, 20, false, kGreen));
  gl->drawStage(renderer);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().texturePageCount(), 2);

  // The first page is cleared when most of it has gone, and takes back the one large picture that stays.
  for (int i = 1; i < 8; ++i) large[i]->removeFromParent();
  large.resize(1);
  Loop::settle();
  gl->drawStage(renderer);
  gl->drawStage(renderer);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().drawCalls(), 2);

  Loop::advance(4s);
  gl->drawStage(renderer);
  Loop::advance(4s);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().texturePageCount(), 1);
  EXPECT_EQ(gl->backend().drawCalls(), 1);
  EXPECT_EQ(gl->readPixels().pixel(160, 160), 0xFF000000 | kGreen);
  EXPECT_EQ(gl->readPixels().pixel(30, 30), 0xFF000000 | kRed);
}

// A page that screens left partly dead is cleared once nothing new has come to it for long, and so makes room.
TEST_F(Renderer, GlClearsAPartlyDeadPageAfterALongQuiet) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  std::vector<Ref<Bitmap>> large;
  for (int i = 0; i < 8; ++i) {
    large.push_back(stage.gpuRoot().addAt<Bitmap>({i * 10.0, 0}, make<BitmapData>(500, 250, false, kRed)));
  }
  gl->drawStage(renderer);
  gl->drawStage(renderer);
  for (int i = 5; i < 8; ++i) large[i]->removeFromParent();
  large.resize(5);
  stage.gpuRoot().addAt<Bitmap>({150, 150}, make<BitmapData>(20, 20, false, kGreen));
  Loop::settle();
  gl->drawStage(renderer);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().texturePageCount(), 2);

  Loop::advance(30s);
  for (int frame = 0; frame < 3; ++frame) gl->drawStage(renderer);
  Loop::advance(4s);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().texturePageCount(), 1);
  EXPECT_EQ(gl->backend().drawCalls(), 1);
  EXPECT_EQ(gl->readPixels().pixel(160, 160), 0xFF000000 | kGreen);
}

// A texture that has gone is kept a while, and filled again for the next picture of its size, whether that is drawn at
// once or filled ahead; nothing that it held before shows.
TEST_F(Renderer, GlFillsAGoneTextureAgainForTheNextPictureOfItsSize) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  const auto replace = [&](const Ref<BitmapData>& picture) {
    clearGpuRoot();
    if (picture) stage.gpuRoot().addAt<Bitmap>({0, 0}, picture);
    Loop::settle();
    gl->drawStage(renderer);
  };
  const auto expectShown = [&](uint32_t color) {
    const QImage seen = gl->readPixels();
    for (const QPoint at : {QPoint(5, 5), QPoint(595, 295)}) EXPECT_EQ(seen.pixel(at), 0xFF000000 | color);
  };
  // Too large for a page.
  replace(make<BitmapData>(600, 300, false, kRed));
  replace(make<BitmapData>(600, 300, false, kGreen));
  EXPECT_EQ(gl->backend().spareTextureCount(), 0);
  expectShown(kGreen);

  replace(nullptr);
  EXPECT_EQ(gl->backend().spareTextureCount(), 1);
  {
    const auto ahead = make<BitmapData>(600, 300, false, kBlue);
    RenderAhead::add(ahead);
    gl->drawStage(renderer);
    EXPECT_EQ(gl->backend().spareTextureCount(), 0);
    gl->drawStage(renderer);
    EXPECT_EQ(RenderAhead::waiting(), 0);
    replace(ahead);
    expectShown(kBlue);
  }

  // Of another size, it is not taken, and after a while it is deleted.
  replace(make<BitmapData>(600, 299, false, kRed));
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().spareTextureCount(), 1);
  Loop::advance(10s);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().spareTextureCount(), 0);
}

// Behind a loading screen a scene decodes all its pictures at once: the textures of the screen before are not kept
// beside them, nor are those that go meanwhile.
TEST_F(Renderer, GlKeepsNoSpareTexturesWhileALoadingScreenHidesTheStage) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  const auto replace = [&](const Ref<BitmapData>& picture) {
    clearGpuRoot();
    if (picture) stage.gpuRoot().addAt<Bitmap>({0, 0}, picture);
    Loop::settle();
    gl->drawStage(renderer);
  };
  replace(make<BitmapData>(600, 300, false, kRed));
  replace(nullptr);
  ASSERT_EQ(gl->backend().spareTextureCount(), 1);

  RenderAhead::setStageHidden(true);
  EXPECT_EQ(RenderAhead::pixelsPerFrame(), RenderAhead::kPixelsPerHiddenFrame);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().spareTextureCount(), 0);
  replace(make<BitmapData>(600, 300, false, kGreen));
  replace(nullptr);
  EXPECT_EQ(gl->backend().spareTextureCount(), 0);

  RenderAhead::setStageHidden(false);
  EXPECT_EQ(RenderAhead::pixelsPerFrame(), RenderAhead::kPixelsPerFrame);
  replace(make<BitmapData>(600, 300, false, kBlue));
  replace(nullptr);
  EXPECT_EQ(gl->backend().spareTextureCount(), 1);
}

// A layer draws into a target as large as the frame. One that no layer has used for a while goes, the deepest first,
// so that a screen with nested layers leaves none of its targets behind once it has gone.
TEST_F(Renderer, GlDeletesTheTargetsOfLayersThatAreNoLongerDrawn) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  const auto layer = [](Sprite& parent) {
    const auto sprite = parent.add<Sprite>();
    sprite->setBlendMode(BlendMode::Layer);
    sprite->setAlpha(0.5);
    sprite->add<Shape>(kSquare, kWhite);
    return sprite;
  };
  const Ref<Sprite> outer = layer(stage.gpuRoot());
  const Ref<Sprite> inner = layer(*outer);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().sheetCount(), 2);

  inner->removeFromParent();
  Loop::advance(9s);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().sheetCount(), 2);
  Loop::advance(2s);
  outer->setAlpha(0.6);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().sheetCount(), 1) << "the outer layer is still drawn";

  outer->removeFromParent();
  Loop::advance(11s);
  stage.gpuRoot().add<Shape>(kSquare, kRed);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().sheetCount(), 0);
  EXPECT_EQ(gl->readPixels().pixel(30, 30), 0xFF000000 | kRed);
}

// A layer's target holds only what the layer draws, and grows as a larger one comes at its depth: a target as large as
// the frame stayed with the driver once deleted, for a small cover that a screen erases.
TEST_F(Renderer, GlGivesALayerATargetOfItsOwnArea) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  const auto layer = stage.gpuRoot().addAt<Sprite>({200, 100});
  layer->setBlendMode(BlendMode::Layer);
  layer->setAlpha(0.5);
  const auto square = layer->add<Shape>(kSquare, kWhite);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().sheetCount(), 1);
  EXPECT_EQ(gl->backend().sheetPixels(), 60 * 60);
  EXPECT_EQ(gl->readPixels().pixel(250, 150), 0xFFA0A0A0);
  EXPECT_EQ(gl->readPixels().pixel(210, 150), 0xFF000000 | kBackground);

  square->setWidth(90);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().sheetPixels(), 90 * 60);
  EXPECT_EQ(gl->readPixels().pixel(305, 150), 0xFFA0A0A0);
}

// A picture that is kept for long holds only its texture; its pixels are decoded again when something reads them.
TEST_F(Renderer, GlFreesTheSourceOfAReloadablePictureAndDecodesItAgainAfterALostContext) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  int decoded = 0;
  const auto fresh = [&decoded] {
    ++decoded;
    return make<BitmapData>(600, 300, true, 0xFF000000 | kBlue);
  };
  const auto kept = fresh();
  kept->setReloadable(fresh);
  stage.addAt<Bitmap>({0, 0}, kept);
  gl->drawStage(renderer);
  gl->drawStage(renderer);
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(gl->readPixels().pixel(5, 5), 0xFF000000 | kBlue);

  gl = OffscreenGl::create();
  gl->drawStage(renderer);
  EXPECT_EQ(decoded, 2);
  EXPECT_EQ(gl->readPixels().pixel(5, 5), 0xFF000000 | kBlue);
  EXPECT_EQ(kept->pixel(599, 299), 0xFF000000 | kBlue);
  EXPECT_EQ(decoded, 3);
}

// So does one that is filled ahead, once its texture is full, and is drawn from there.
TEST_F(Renderer, GlFreesTheSourceOfAReloadablePictureOnceItIsFilledAhead) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  int decoded = 0;
  const auto fresh = [&decoded] {
    ++decoded;
    return halves(600, 2);  // Too wide for a page.
  };
  const auto kept = fresh();
  kept->setReloadable(fresh);
  RenderAhead::add(kept);
  gl->drawStage(renderer);
  EXPECT_EQ(RenderAhead::waiting(), 1);
  gl->drawStage(renderer);
  EXPECT_EQ(RenderAhead::waiting(), 0);

  stage.gpuRoot().addAt<Bitmap>({0, 0}, kept)->setScale(0.5);
  gl->drawStage(renderer);
  const QImage seen = gl->readPixels();
  EXPECT_EQ(seen.pixel(5, 5), 0xFF000000 | kRed);
  EXPECT_EQ(seen.pixel(5, kept->height() / 2 - 5), 0xFF000000 | kGreen);
  EXPECT_EQ(decoded, 1);
  EXPECT_EQ(kept->pixel(5, kept->height() - 1), 0xFF000000 | kGreen);
  EXPECT_EQ(decoded, 2);
}

TEST_F(Renderer, GlDrawsSmallPicturesFromSharedPagesAsFromTheirOwn) {
  auto gl = OffscreenGl::create();
  if (!gl) GTEST_SKIP() << "no OpenGL";
  std::vector<Ref<BitmapData>> pictures;
  for (int i = 0; i < 12; ++i) {
    pictures.push_back(quarters());
    // Stretched, shrunk and turned, so that filtering reads past their edges.
    const auto shown = stage.gpuRoot().addAt<Bitmap>({i % 4 * 50 + 5, i / 4 * 60 + 5}, pictures.back());
    shown->setScale(0.6 + i * 0.07);
    shown->setRotation(i * 4);
  }
  gl->drawStage(renderer);
  const QImage ownTextures = gl->readPixels();
  EXPECT_EQ(gl->backend().drawCalls(), 12);

  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().drawCalls(), 1);
  EXPECT_LE(mostDifference(gl->readPixels(), ownTextures), 1);  // The filter's weights round a little otherwise.
  EXPECT_EQ(gl->backend().textureCount(), 12);

  // A picture that changes draws from a texture of its own again.
  pictures[0]->fillRect({0, 0, 30, 30}, kBlue);
  gl->drawStage(renderer);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().drawCalls(), 2);
  EXPECT_EQ(gl->readPixels().pixel(8, 8), 0xFF000000 | kBlue);

  clearGpuRoot();
  pictures.clear();
  Loop::settle();
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().textureCount(), 0);
  // An empty page is kept a while for the next screen, and then gives its memory back.
  EXPECT_EQ(gl->backend().texturePageCount(), 1);
  Loop::advance(4s);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().texturePageCount(), 0);

  // It is made again for the next small pictures.
  stage.gpuRoot().addAt<Bitmap>({5, 5}, make<BitmapData>(20, 20, false, kGreen));
  gl->drawStage(renderer);
  gl->drawStage(renderer);
  EXPECT_EQ(gl->backend().texturePageCount(), 1);
  EXPECT_EQ(gl->readPixels().pixel(10, 10), 0xFF000000 | kGreen);
}

}  // namespace
