/*
 * Checks the archive reader on bytes built by hand, then the movies, sequences, players and pets
 * that move on the GPU scene. The archive tests need no scene, while the others take theirs from
 * the shared fixture. Figures are checked either frame by frame, by stepping the loop to the next
 * frame, or after a journey's wait when only the resting state counts.
 */
#include "core/GameManager.h"
#include "gpu/GpuTest.h"
#include "gpu/figure/CPetMove3D.h"
#include "gpu/figure/CPlayer3D.h"
#include "gpu/movie/CSequenceMap.h"
#include "gpu/text/CText3D.h"
#include "platform/data/SimpleZip.h"
#include "platform/data/Zlib.h"

namespace {

using GpuFigures = GpuTest;

// Builds one archive entry: a four-byte name length, the one-letter name, a four-byte packed size
// and the zlib stream, high bytes first. Only the lowest size byte is filled, so the packed text
// must stay under 256 bytes.
Bytes entry(char name, std::string_view text) {
  const Bytes packed = Zlib::compress(asBytes(text));
  Bytes bytes{0, 0, 0, 1, static_cast<uint8_t>(name), 0, 0, 0, static_cast<uint8_t>(packed.size())};
  bytes.insert(bytes.end(), packed.begin(), packed.end());
  return bytes;
}

// Steps the loop by a millisecond until a frame handler has run, so a test can count frames
// without knowing their length. The waiter is disposed before returning because its handler refers
// to a local variable.
void nextFrame() {
  const auto waiter = make<Object>();
  bool seen = false;
  waiter->onFrame([&] { seen = true; });
  while (!seen) Loop::advance(1ms);
  waiter->dispose();
}

TEST(GpuArchive, TakesTheLaterEntryAndRefusesDamage) {
  Bytes twice = entry('a', "old");
  for (const uint8_t byte : entry('a', "new")) twice.push_back(byte);
  EXPECT_EQ(toText(*SimpleZip::open(twice)->getData("a")), "new");
  // The two texts make 6 bytes together, one more than the limit given here.
  EXPECT_FALSE(SimpleZip::open(twice, 5));
  // Empty input is an archive without entries, not a damaged one, and asking it for a name gives
  // null.
  EXPECT_EQ(SimpleZip::open({})->getData("a"), nullptr);
  // The sign and the size of both lengths, and the stream.
  for (const int at : {0, 3, 5, 8, 12}) {
    Bytes damaged = entry('a', "text");
    // Offsets 0 and 5 are the top bytes of the two lengths, where 0xF0 sets the sign. Offsets 3
    // and 8 are their low bytes: a name length of 1 becomes 241, far past the end. Offset 12 lies
    // in the stream, which begins at 9.
    damaged[at] ^= 0xF0;
    EXPECT_FALSE(SimpleZip::open(damaged)) << at;
  }
}

// A reader of one page leaves the others packed: their damage does not refuse the archive, but a cut does.
TEST(GpuArchive, InflatesOnlyTheWantedEntries) {
  Bytes archive = entry('a', "battle");
  archive.back() ^= 0xFF;  // The stream's check value.
  for (const uint8_t byte : entry('b', "figure")) archive.push_back(byte);
  const auto onlyB = [](std::string_view name) { return name == "b"; };
  EXPECT_FALSE(SimpleZip::open(archive));
  const auto opened = SimpleZip::open(archive, onlyB);
  ASSERT_TRUE(opened);
  EXPECT_EQ(toText(*opened->getData("b")), "figure");
  EXPECT_EQ(opened->getData("a"), nullptr);
  EXPECT_FALSE(SimpleZip::open(archive, onlyB, 5));
  EXPECT_FALSE(SimpleZip::open(archive, [](std::string_view name) { return name == "a"; }));
  // Twelve bytes end inside the first stream. That entry is not wanted, yet its length must still
  // fit the data for the reader to step over it.
  EXPECT_FALSE(SimpleZip::open(ByteView(archive).first(12), onlyB));
}

// Preparing the packs' pictures looks into a file only when it begins as an archive does.
TEST(GpuArchive, IsToldApartFromOtherFilesByItsFirstEntry) {
  const Bytes archive = entry('a', "text");
  EXPECT_TRUE(SimpleZip::looksLikeOne(archive));
  const auto changed = [&](std::size_t at, uint8_t value) {
    Bytes bytes = archive;
    bytes[at] = value;
    return bytes;
  };
  EXPECT_TRUE(SimpleZip::looksLikeOne(changed(archive.size() - 1, 0)));  // Damage within the stream shows later.
  // The changed bytes give in turn an empty name, a control character as name, a packed size past
  // the end, and two zlib headers whose two bytes no longer make a multiple of 31.
  for (const Bytes& other : {Bytes{}, toBytes("\x89PNG\r\n\x1a\n"), toBytes("FWS\x0a"), toBytes("<frames/>"),
                             toBytes(ByteView(archive).first(10)), changed(3, 0), changed(4, '\n'), changed(8, 200),
                             changed(9, 0x79), changed(10, 0x9d)}) {
    EXPECT_FALSE(SimpleZip::looksLikeOne(other)) << toText(other);
  }
}

TEST_F(GpuFigures, AMovieHoldsItsFirstFrameTwiceAndStaysCentred) {
  const auto movie = scene->add<Movie3D>(sheet, 12, 200, 0, BlendMode::Normal, false, true);
  movie->setWidth(160);
  movie->on(Movie3D::kOver, [&] { movie->pause(); });
  movie->play("spark/");
  std::string seen;
  for (int frame = 0; frame < 11; ++frame, nextFrame()) seen += movie->imageName().back();
  // Each picture lasts two frames and the first one four. The last stays for a third because the
  // handler paused the movie at its end; otherwise it would begin again.
  EXPECT_EQ(seen, "11112233444");
  EXPECT_EQ(movie->bounds(), Rect(120, 0, 160, 80));
  movie->setScaleX(-1);
  // Both boxes have their middle at x = 200: 120 + 80 at double width, 160 + 40 when mirrored at
  // the plain width of 80.
  EXPECT_EQ(movie->bounds(), Rect(160, 0, 80, 80));

  movie->stop();
  movie->delayPlay(1s, "spark/");
  run("wait 1s\nsee image:spark/0001\nwait 1s\nsee image:spark/0004");
}

TEST_F(GpuFigures, ASequencePilesUpUnwindsAndCycles) {
  int stops = 0;
  const auto sequence = scene->add<CSequenceMap>();
  sequence->addCTextureAtlas(sheet, "spark/", [&] { ++stops; });
  // Lets the time pass, then writes one character for each picture in order, "x" if it is visible
  // and "." if not.
  const auto shownAfter = [&](Duration time) {
    Loop::advance(time);
    std::string shown;
    for (const auto& frame : sequence->children()) shown += frame->visible() ? 'x' : '.';
    return shown;
  };
  sequence->play(3);
  EXPECT_EQ(shownAfter(60ms), "xxx.");
  // The third picture is already up, but the end of the play is not reported yet. Piling up and
  // unwinding have each reported once by the later check.
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(shownAfter(20ms), "xxx.");
  sequence->play(0);
  EXPECT_EQ(shownAfter(80ms), "....");
  EXPECT_EQ(stops, 2);
  sequence->play(CSequenceMap::kCycle);
  // A cycle shows one picture at a time. At 20 ms each, the sixth step of 120 ms is the second
  // picture of the second round.
  EXPECT_EQ(shownAfter(120ms), ".x..");
}

TEST_F(GpuFigures, APetRunsAfterItsOwner) {
  const auto hero = scene->addAt<CPlayer3D>({300, 200}, 1002);
  hero->setNameLabel("First");
  hero->setNameLabel("Little Plum");
  const auto pet = scene->addAt<CPetMove3D>({200, 200 + 340 - 177}, 1);
  pet->setNameLabel("Ember Fox");
  pet->follow(hero, 200);
  run("wait 1s\nsee-no \"First\"\nsee \"Little Plum\"\nsee image:idle/[1]\nshot gpu-idle.png");
  EXPECT_EQ(pet->x(), 200);

  hero->gotoAndPlay(CPlayer3D::frame_run);
  hero->moveBy(250, 0);
  for (int frame = 0; frame < 4; ++frame) nextFrame();
  // Four frames give three steps of 16 pixels, as the pet does not move in the first. It was still
  // before, though 100 pixels from its owner.
  EXPECT_EQ(pet->x(), 200 + 3 * 16);
  run("see image:run/[1]\nshot gpu-run.png\nwait 2s\nsee image:idle/");
  EXPECT_NEAR(pet->x(), hero->x(), 116);
}

TEST_F(GpuFigures, ANameStaysOnTheScreenAtItsEdges) {
  // Finds the figure's text child and gives its box in design coordinates. Without one it records
  // a failure and returns an empty box, so the test goes on but cannot pass.
  const auto nameOf = [](const Sprite& figure) {
    for (const auto& child : figure.children()) {
      if (dynamic_cast<const CText3D*>(child.get())) return child->designBounds();
    }
    ADD_FAILURE() << "no name label";
    return Rect();
  };
  const double right = GameManager::stageWidth;
  const auto left = scene->addAt<CPlayer3D>({0, 200}, 1002);
  left->setNameLabel("Lv.100 Grey Heron");
  const auto middle = scene->addAt<CPlayer3D>({right / 2, 200}, 1002);
  middle->setNameLabel("Lv.100 Grey Heron");
  const auto pet = scene->addAt<CPetMove3D>({right - 10, 300}, 1);
  pet->setNameLabel("Ember Fox\n(Fine Beast)");
  run("wait 500ms");

  // Clear of the edge, which a name set against it seems to run past.
  EXPECT_GE(nameOf(*left).x, 8);
  EXPECT_LE(nameOf(*pet).right(), right - 8);
  // Away from the edges a name stays centred, as far as the picture drawn a little wider than its text allows.
  EXPECT_NEAR(nameOf(*middle).center().x, right / 2, 2);
  // Walking back from the edge, the name comes home over its figure.
  left->setX(right / 2);
  // The name is not set again after the move, so the label must follow the figure's new place by
  // itself.
  run("wait 200ms");
  EXPECT_NEAR(nameOf(*left).center().x, right / 2, 2);
}

TEST_F(GpuFigures, AnUnknownFigureFallsBackAndASharedSourceOutlivesItsFigures) {
  // The scene keeps the source, so it does not depend on a figure to stay alive. The first figure
  // joins before the load and gets its pictures when that ends.
  const auto source = scene->keep(make<LoadPlayer3D>(424242));
  const auto first = scene->add<CPlayer3D>(source);
  source->load();
  run("wait 300ms\nsee image:idle/");
  EXPECT_EQ(source->id(), LoadPlayer3D::kFallbackFigure);
  first->discard();
  scene->add<CPlayer3D>(source);
  // The second figure shows at once, with no new load, though the first one was discarded.
  run("see image:idle/");
}

}  // namespace
