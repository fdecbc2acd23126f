/*
 * Draws one boss's row: a backdrop, the name in the row's colour, the chapter title at the top
 * right and up to four blocks of advice below. Each block reports its own height, and the
 * constructor adds these up to place the next block.
 */
#include "view/ui/gonglue/GLChuangdangBar.h"

#include "core/rtools/Colors.h"
#include "model/rtools/Markup.h"
#include "model/story/ZhangjieTools.h"
#include "platform/data/Strings.h"
#include "platform/data/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

namespace {

// In the order of the positions; the first holds for the whole fight.
constexpr const char* kAdviceColumns[] = {"des_all", "des_1", "des_2", "des_3"};
constexpr Point kAdviceAt{35, 60};
constexpr Point kChapterTopRight{900, 15};

// One line of advice, with the badge of its position unless that is 0.
class GLChuangBarText : public RSprite {
 public:
  GLChuangBarText(CBigImages& sheet, int position, const std::string& advice) {
    addPicture({0, 5}, sheet, "chuangdang/红圈");
    if (position > 0) addPicture({25, 0}, sheet, concat("chuangdang/阵位", position));
    // Both layouts end at the same right edge: 95 + 760 and 25 + 830 are 855.
    text_ = addLabel({position > 0 ? 95 : 25, 0}, RTools::changeToHtmlTxt(advice),
                     {.color = 0x000000, .size = 22, .width = position > 0 ? 760.0 : 830.0, .wrap = true});
  }

  // Counts the text and a gap of 4, not the pictures.
  double height() const override { return text_->textHeight() + 4; }

 private:
  Ref<TextField> text_;
};

// The title of a chapter; empty for one that the table lacks.
class GLZhangjieImg : public RSprite {
 public:
  GLZhangjieImg(CBigImages& sheet, int chapterId) {
    const auto title = ZhangjieTools::getZhangjieIndexByChapterID(chapterId);
    if (!title) return;
    addPicture({0, 0}, sheet, concat("chuangdang/章节名", title->book_name));
    addPicture({215, -5}, sheet, concat("chuangdang/章节数字", title->zhangjie_part));
  }
};

}  // namespace

GLChuangdangBar::GLChuangdangBar(CBigImages& sheet, const Value& row) {
  addPicture({}, sheet, "chuangdang/条");
  addLabel({125, 25}, row["boss_name"].toString(), {.color = RTools::getTFColor(row["color"].toInt())});
  const auto chapter = add<GLZhangjieImg>(sheet, row["chapter_num"].toInt());
  // Measured once the title has its pictures: one 300 wide starts at x = 600.
  chapter->setPosition(kChapterTopRight - Point(chapter->width(), 0));

  Point at = kAdviceAt;
  for (int position = 0; position < std::ssize(kAdviceColumns); ++position) {
    const Value& advice = row[kAdviceColumns[position]];
    // The index is also the badge number, so a null column takes no room but doesn't renumber the
    // rest: without des_1, des_2 follows des_all and keeps badge 2.
    if (!advice.isNull()) at.y += addAt<GLChuangBarText>(at, sheet, position, advice.toString())->height();
  }
}
