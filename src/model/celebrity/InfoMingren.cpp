/*
 * Reads the same list into two sets of records and groups the second by area, so the area lists
 * share their records with teacherListAll.
 */
#include "model/celebrity/InfoMingren.h"

#include "model/tb/Columns.h"
#include "model/tb/TbResourceManager.h"

InfoMingren::InfoMingren(const Value& data)
    : teacherList(toRecords<InfoMingrenTeacher>(data["teacher"])),
      teacherListAll(toRecords<InfoMingrenTeacher>(data["teacher"])) {
  copyColumns(data, CopyRule::Direct,
              {{"jiaoliu_num", jiaoliuNum},
               {"jiaoliu_max", jiaoliuMax},
               {"tequan_jiaoliu", tequan_jiaoliu},
               {"tequan_yjrg", tequan_yjrg}});
  for (const auto& celebrity : teacherListAll) {
    // Areas count from 1, so area 3 goes to teacher[2]. A celebrity outside 1 to 11 stays in
    // teacherListAll but joins no area.
    if (celebrity->area >= 1 && celebrity->area <= kAreaCount) teacher[celebrity->area - 1].push_back(celebrity);
  }
}
