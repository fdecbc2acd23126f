/*
 * Joins the chapter table with the server's list of completed chapters, keeping the table's order.
 */
#include "model/story/ChapterRecord.h"

#include "model/tb/TbResourceManager.h"

std::vector<ChapterRecord> ChapterRecord::listAll(const Value& completed) {
  std::vector<ChapterRecord> chapters;
  for (const Value& row :
       TbResourceManager::getSQL("SELECT * FROM t_system_wulinzhi WHERE icon_id > 0 ORDER BY icon_id")) {
    ChapterRecord chapter{
        .id = row["id"].toInt(), .icon_id = row["icon_id"].toInt(), .name = row["zhangjie_name"].toString()};
    for (const Value& entry : completed) {
      // A chapter without a match keeps kNotPassed. The search runs to the end, so of two entries
      // for one chapter the later wins.
      if (entry["chapter_id"].toInt() != chapter.id) continue;
      chapter.passed = true;
      chapter.receive = entry["receive"].toInt();
      chapter.timestamp = entry["timestamp"].toString();
    }
    chapters.push_back(std::move(chapter));
  }
  return chapters;
}
