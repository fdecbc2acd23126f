/*
 * Compares the cost of drawing moving sprites through StageRenderer with that of drawing the same
 * quads through BareQuads, and then counts the frames that a window draws while nothing changes.
 * Both sides take their tiles and places from the same functions, so each round asks them for the
 * same picture. The last pictures are compared, and the program exits with a failure if they are
 * too far apart for the times to mean anything.
 */
#include "bench/Sprites.h"

#include <QOpenGLFunctions>
#include <cstdio>
#include <numeric>

#include "bench/BareQuads.h"
#include "bench/FrameMeter.h"
#include "bench/Repetition.h"
#include "bench/Stopwatch.h"
#include "platform/base/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/StageRenderer.h"
#include "platform/texture/Image.h"
#include "platform/window/Window.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kRounds = 200;
constexpr int kTile = 32;
constexpr int kTilesAcross = 8;
constexpr double kSpriteScale = 1.25;
constexpr double kMostDifference = 10;  // The layer samples regions half a pixel further in.
constexpr QSize kScreen(1024, 768);

Rect tileOf(int sprite) {
  // Tiles run row by row and repeat after 64 sprites: sprite 70 takes column 6 of row 0, at 192,0.
  return {sprite % kTilesAcross * kTile, sprite / kTilesAcross % kTilesAcross * kTile, kTile, kTile};
}

Rect placeOf(int sprite, int round) {
  // A side is 40 pixels, and the remainders keep the whole sprite on the screen. Sprite 100 in
  // round 10 lies at 3747 mod 984 = 795 across and 9199 mod 728 = 463 down.
  const double side = kTile * kSpriteScale;
  return {std::fmod(sprite * 37.3 + round * 1.7, kScreen.width() - side),
          std::fmod(sprite * 91.9 + round * 0.9, kScreen.height() - side), side, side};
}

Ref<BitmapData> paintAtlas() {
  const auto discs = make<Shape>();
  for (int tile = 0; tile < kTilesAcross * kTilesAcross; ++tile) {
    const Point center = tileOf(tile).center();
    // The radius of 15 leaves a pixel free at the tile's edge, apart from the neighbouring discs.
    // The last colour, 63 times the step, still fits in 24 bits.
    discs->graphics().beginFill(tile * 0x3F1D5, 0.9).drawCircle(center.x, center.y, kTile / 2 - 1);
  }
  const auto atlas = make<BitmapData>(kTile * kTilesAcross, kTile * kTilesAcross);
  atlas->draw(discs);
  return atlas;
}

// Per channel, from 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
  const auto distance = [](int x, int y) { return std::abs(x - y); };
  // Reads as many bytes of b as a has, so both pictures must have the same size and format.
  return std::transform_reduce(a.bits(), a.bits() + a.sizeInBytes(), b.bits(), 0.0, std::plus(), distance) /
         a.sizeInBytes();
}

void measureMovingSprites(OffscreenGl& layerGl, OffscreenGl& bareGl) {
  const Ref<BitmapData> atlas = paintAtlas();
  const auto sheet = make<Texture>(atlas);
  std::vector<Ref<Image>> sprites;
  for (int i = 0; i < kSprites; ++i) {
    sprites.push_back(Stage::get().gpuRoot().add<Image>(make<Texture>(*sheet, TextureRegion{tileOf(i)})));
    sprites.back()->setScale(kSpriteScale);
  }
  bareGl.bind(kScreen);
  BareQuads quads(kScreen);

  StageRenderer renderer;
  Stopwatch bare, layer, ownWork;
  for (int round = 0; round < kRounds; ++round) {
    // Bound anew in each round, because the layer's half of the round before has bound its own
    // context.
    bareGl.bind(kScreen);
    bare.start();
    for (int i = 0; i < kSprites; ++i) {
      const Point place = placeOf(i, round).topLeft();
      quads.draw({atlas.get(), tileOf(i), Matrix{kSpriteScale, 0, 0, kSpriteScale, place.x, place.y}});
    }
    quads.drawNoted();
    // Both halves call this before their clock stops, so that the two times end at the same point
    // of the work.
    finishDrawing();
    bare.stop();

    layerGl.bind(kScreen);
    layer.start();
    layerGl.backend().beginFrame(kScreen, 0);
    ownWork.start();
    // Moving the sprites is part of the layer's own work, and the bare half likewise works out its
    // places while timed.
    for (int i = 0; i < kSprites; ++i) sprites[i]->setPosition(placeOf(i, round).topLeft());
    renderer.drawFrame(layerGl.backend());
    ownWork.stop();  // The batch is filled, and the driver has not seen it yet.
    layerGl.backend().endFrame();
    finishDrawing();
    layer.stop();
  }
  std::printf("%d moving sprites: %.2f ms a frame in %d draw call(s), %.2f ms bare: %.2f times (at most 1.3)\n",
              kSprites, layer.bestMs(), layerGl.backend().drawCalls(), bare.bestMs(), layer.bestMs() / bare.bestMs());
  std::printf("the layer's own work: %.2f ms (at most 1)\n", ownWork.bestMs());

  // Both pictures are of the last round. The layer's is read first, while its context is still
  // bound.
  const QImage picture = layerGl.readPixels();
  bareGl.bind(kScreen);
  if (meanDifference(picture, bareGl.readPixels()) > kMostDifference) {
    std::puts("the two pictures differ, so these times cannot be compared");
    std::exit(EXIT_FAILURE);
  }
}

void measureStillScreen(const Window& window) {
  int before = 0;
  // Whatever is drawn in the first second counts as showing the window. The second timer ends the
  // loop at 3 s, which leaves 2 s to watch: 4 frames by then and 4 at the end print as 0.
  Loop::forever().after(1s, [&] { before = window.framesDrawn(); });
  Loop::forever().after(3s, [] { Loop::quit(); });
  Loop::run();
  std::printf("a still screen: %d frames drawn in 2 s (none), after %d to show it\n", window.framesDrawn() - before,
              before);
}

}  // namespace

void measureRenderer() {
  startPlatform();
  const Window window({.title = "Velmora bench", .width = kScreen.width(), .height = kScreen.height()});
  // A context each, so that neither inherits the other's state.
  const auto layerGl = OffscreenGl::create();
  const auto bareGl = OffscreenGl::create();
  if (!layerGl || !bareGl) throw std::runtime_error("there is no OpenGL");
  std::printf("renderer: %s\n", QOpenGLContext::currentContext()->functions()->glGetString(GL_RENDERER));
  measureMovingSprites(*layerGl, *bareGl);
  measureStillScreen(window);
}
