#include <gtest/gtest.h>

#include <algorithm>

#include "drive/Journey.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/text/CText3D.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/text/RTextField.h"
#include "view/scene/huashanTop/CliffItem.h"
#include "view/scene/huashanTop/CliffSprite.h"
#include "view/scene/huashanTop/ItemPlayer3D.h"

namespace {

// The lowest edge of the cliff's pieces on the screen.
double lowestPiece(const DisplayObject& object) {
  double lowest = dynamic_cast<const CliffItem*>(&object) ? object.designBounds().bottom() : 0;
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) lowest = std::max(lowest, lowestPiece(*child));
  }
  return lowest;
}

// Once a visit the cliff glides to its lowest place, where its foot stands the margin below the window, whatever the
// window's height: a height taken longer than the rock drawn would carry the cliff too far and its top under the
// scene's buttons.
void checkFoot(int screenHeight, const std::string& screen) {
  SCOPED_TRACE(screen);
  drive::Journey journey;
  journey.run("start screen=" + screen + "\nopen huashantop\nwait 4s\nsee class:CliffItem");
  EXPECT_NEAR(lowestPiece(Stage::get().gpuRoot()), screenHeight + CliffSprite::moveValue, 1);
}

TEST(LadderCliff, GlidesUntilItsFootStandsItsMarginBelowTheWindow) { checkFoot(640, "960x640"); }

TEST(LadderCliff, GlidesUntilItsFootStandsItsMarginBelowATallerWindow) { checkFoot(768, "2048x1536"); }

template <class Found>
void collect(const DisplayObject& object, std::vector<const Found*>& found) {
  if (const auto* item = dynamic_cast<const Found*>(&object)) found.push_back(item);
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) collect(*child, found);
  }
}

// A figure's name stands on its plate at the size of the others, the plate growing to a long one: set smaller to fit a
// fixed plate, Han Stonebridge was hard to read, and Auntie Ginger ran past the plate's ends.
TEST(LadderCliff, AFigureNameStandsWholeOnItsPlateAtItsFullSize) {
  drive::Journey journey;
  journey.run("start screen=960x640\nopen huashantop\nwait 4s\nsee class:CliffItem");
  std::vector<const ItemPlayer3D*> figures;
  collect(Stage::get().gpuRoot(), figures);
  int named = 0;
  for (const ItemPlayer3D* figure : figures) {
    if (!figure->data() || !figure->visible()) continue;
    SCOPED_TRACE(figure->data()->zm_name);
    std::vector<const CText3D*> texts;
    std::vector<const CImage3DCache*> pictures;
    collect(*figure, texts);
    collect(*figure, pictures);
    // A name is plain text, whatever marks it holds.
    const std::string shown = escapeHtml(figure->data()->zm_name);
    const auto name = std::ranges::find_if(
        texts, [&](const CText3D* text) { return text->htmlText().find(shown) != std::string::npos; });
    const auto plate = std::ranges::find_if(
        pictures, [](const CImage3DCache* picture) { return picture->url().starts_with("bigImages_main/bg_name"); });
    ASSERT_NE(name, texts.end());
    ASSERT_NE(plate, pictures.end());
    // A GPU text is as wide as its letters, from its position.
    const double plateWidth = (*plate)->designBounds().width;
    EXPECT_GE((*name)->x(), (*plate)->x() + 4);
    EXPECT_LE((*name)->x() + (*name)->textWidth(), (*plate)->x() + plateWidth - 4);
    EXPECT_NEAR((*name)->textWidth(), RTextField::label({}, shown, {.size = 18})->textWidth(), 1);
    ++named;
  }
  EXPECT_GE(named, 4);
}

}  // namespace
