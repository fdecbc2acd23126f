/*
 * Checks a texture atlas from the lookup of names to the pictures, images and movies made from it.
 * The tests share no state: each calls sampleAtlas(), which paints one red rectangle on a 200 by
 * 100 sheet and cuts named pictures from it. The movie test moves the loop's clock by hand.
 */
#include "platform/base/Loop.h"
#include "platform/display/BitmapData.h"
#include "platform/texture/AtlasMovie.h"
#include "platform/texture/PixelHitArea.h"
#include "platform/texture/TextureAtlas.h"

namespace {

Ref<TextureAtlas> sampleAtlas() {
  const auto pixels = make<BitmapData>(200, 100);
  // The red fills the left 45 of the 90 columns that "door" and "turned" both cut out, so where it
  // lands shows how each was shifted or turned.
  pixels->fillRect({10, 20, 45, 70}, 0xFFFF0000);
  return make<TextureAtlas>(make<Texture>(pixels), R"(<TextureAtlas>
    <SubTexture name="跑2" x="0" y="0" width="2" height="2"/>
    <SubTexture name="跑10" x="0" y="0" width="10" height="10"/>
    <SubTexture name="跑1" x="0" y="0" width="1" height="1"/>
    <SubTexture name="door" x="10" y="20" width="90" height="70" frameX="-3" frameY="-5" frameWidth="100" frameHeight="80"/>
    <SubTexture name="turned" x="10" y="20" width="90" height="70" rotated="true"/>
  </TextureAtlas>)");
}

TEST(TextureAtlas, FindsPicturesByPrefixInNameOrder) {
  const auto atlas = sampleAtlas();
  EXPECT_EQ(atlas->names("跑"), (std::vector<std::string>{"跑1", "跑10", "跑2"}));
  EXPECT_FALSE(atlas->texture("跑"));
  EXPECT_TRUE(make<TextureAtlas>(atlas->sheet(), "<broken")->names().empty());
}

TEST(Texture, RestoresTrimmedAndTurnedPictures) {
  const auto atlas = sampleAtlas();
  const auto door = atlas->texture("door")->toBitmapData();
  EXPECT_EQ(door->rect(), Rect(0, 0, 100, 80));
  EXPECT_EQ(door->opaqueBounds(), Rect(3, 5, 45, 70));
  // Turned back, the 90 by 70 cut is 70 wide and 90 high, and its left half becomes the lower one,
  // from y 45 to 90.
  EXPECT_EQ(atlas->texture("turned")->toBitmapData()->opaqueBounds(), Rect(0, 45, 70, 45));
}

TEST(Image, KeepsItsSizeUntilReadjustedAndTakesTouchesWhereItsMapIsSolid) {
  const auto atlas = sampleAtlas();
  const auto image = make<Image>(atlas->texture("跑10"));
  image->setTexture(atlas->texture("door"));
  EXPECT_EQ(image->width(), 10);
  image->readjustSize();
  EXPECT_EQ(image->width(), 100);
  EXPECT_EQ(image->imageName(), "door");

  EXPECT_TRUE(image->hitTestPoint({80, 40}));
  image->setHitArea(make<PixelHitArea>(*image->texture()));
  // The point lies inside the 100 by 80 picture but right of its solid columns, 3 to 48.
  EXPECT_FALSE(image->hitTestPoint({80, 40}));
  EXPECT_TRUE(image->hitTestPoint({20, 40}));
}

TEST(AtlasMovie, LoopsOrRestsOnItsLastFrame) {
  const auto movie = make<AtlasMovie>(sampleAtlas()->textures("跑"), 10);
  int completions = 0;
  movie->on(Events::kComplete, [&] { ++completions; });
  movie->play();
  // Three frames at 10 a second make a round of 300 ms, so 450 ms gives one completion and stops
  // on the second frame of the next round.
  Loop::advance(450ms);
  EXPECT_EQ(movie->imageName(), "跑10");
  EXPECT_EQ(completions, 1);

  movie->setLoop(false);
  Loop::advance(1s);
  EXPECT_EQ(movie->currentFrame(), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(movie->isPlaying());
}

}  // namespace
