// A badge that names a chapter by the title of its book and the number of its part.
#pragma once

#include "model/story/ZhangjieTools.h"
#include "ui/base/RSprite.h"

class ChapterItem : public RSprite {
 public:
  explicit ChapterItem(int chapterID, std::string titleFolder = ZhangjieTools::kTitleFolder);

  // A chapter without a row leaves the badge as it is.
  void updateChapterID(int chapterID);
  void updateNumOffset(double dx, double dy);

 private:
  std::string titleFolder_;
  Ref<PSwfBitmap> title_;
  Ref<PSwfBitmap> number_;
};
