/*
 * Asks the possible sources in turn, bitmap, movie and then textured image, and fits an image's
 * word boxes to the size it is shown at.
 */
#include "platform/texture/DrawnWords.h"

#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "platform/texture/Image.h"

DrawnWords drawnWordsOf(const DisplayObject& object) {
  if (const auto* picture = dynamic_cast<const Bitmap*>(&object)) return picture->drawnWords();
  if (DrawnWords words = Movie::wordsDrawnIn(object); !words.empty()) return words;
  const auto* image = dynamic_cast<const Image*>(&object);
  if (!image || !image->texture() || image->texture()->words().empty()) return {};
  const Texture& texture = *image->texture();
  const Rect box = image->contentBounds();
  // Keeps the divisions below from a zero size.
  if (box.isEmpty() || texture.width() <= 0 || texture.height() <= 0) return {};
  // A texture 100 wide in a box 200 wide gives 2, so a word at 10 that is 30 wide comes out at 20
  // and 60 wide.
  const double across = box.width / texture.width(), down = box.height / texture.height();
  DrawnWords words;
  for (const DrawnWord& word : texture.words()) {
    const Rect& at = word.box;
    words.push_back(
        {{box.x + at.x * across, box.y + at.y * down, at.width * across, at.height * down}, word.letters, word.text});
  }
  return words;
}
