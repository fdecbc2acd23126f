// What names a chapter of the story.
#pragma once

#include <optional>
#include <string>

namespace ZhangjieTools {

inline constexpr int kPrologue = 99;  // Comes before chapter 1.
inline constexpr char kTitleFolder[] = "assets/images/icon/zhangjie2/";

struct Title {
  std::string bookPicture(const std::string& folder = kTitleFolder) const;
  std::string partPicture() const;

  int book_name = 0;
  int zhangjie_part = 0;
  std::string zhangjieName;
};

// Nothing for a chapter that the table lacks.
std::optional<Title> getZhangjieIndexByChapterID(int chapterID);

}  // namespace ZhangjieTools
