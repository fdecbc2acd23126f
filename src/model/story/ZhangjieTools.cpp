/*
 * Looks up a chapter's title and builds the paths of its pictures.
 */
#include "model/story/ZhangjieTools.h"

#include "model/tb/TbResourceManager.h"
#include "model/tb/story/ZhangjieTb.h"
#include "platform/data/Strings.h"

namespace ZhangjieTools {

// Book 3 gives "c3.png" in the given folder; the part picture has no prefix and always uses
// kTitleFolder.
std::string Title::bookPicture(const std::string& folder) const { return concat(folder, "c", book_name, ".png"); }

std::string Title::partPicture() const { return concat(kTitleFolder, zhangjie_part, ".png"); }

std::optional<Title> getZhangjieIndexByChapterID(int chapterID) {
  const auto row = getTb<ZhangjieTb>(chapterID);
  if (!row) return std::nullopt;
  return Title{row->book_name, row->zhangjie_part, row->zhangjieName()};
}

}  // namespace ZhangjieTools
