// The title of a roaming boss's chapter.
#pragma once

#include "view/scene/story/title/ChapterItem.h"

class ChuangdangChapter : public ChapterItem {
 public:
  explicit ChuangdangChapter(int chapterID) : ChapterItem(chapterID, "assets/images/ui/chuangDang/chapterList/") {
    updateNumOffset(0, -15);
  }
};
