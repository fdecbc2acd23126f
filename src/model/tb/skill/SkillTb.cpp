/*
 * Lays a table row or a server's skill object over a skill record and looks up the icons of its
 * two buffs. The constructor and toArrayVO both go through updateVO, so the two kinds of source
 * are read by the same column list.
 */
#include "model/tb/skill/SkillTb.h"

#include "model/tb/IconPath.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"

namespace {

void readBuffIcon(const Value& buffId, int& icon) {
  // Without a buff id in the source the icon stays as it was, just as the Truthy rule leaves the
  // id itself.
  if (buffId.toInt() <= 0) return;
  if (const auto buff = getTb<BuffTb>(buffId.toInt())) icon = buff->icon_id;
}

}  // namespace

std::vector<Ref<SkillTb>> SkillTb::toArrayVO(const Value& skills) {
  std::vector<Ref<SkillTb>> records;
  for (const Value& skill : skills) {
    const auto record = getTb<SkillTb>(skill["id"]);
    // The result can be shorter than the input, so an index into it need not match the index in
    // `skills`.
    if (!record) continue;
    record->updateVO(skill);
    records.push_back(record);
  }
  return records;
}

void SkillTb::updateVO(const Value& source) {
  // Held in a local string because desc_effect packs two values that go to different fields.
  std::string effectColumn;
  // Both "level_init" and "level" fill level_init, so a source may use either name.
  copyColumns(source, CopyRule::Truthy,
              {{"id", id},
               {"name", name_},
               {"node", node},
               {"level_init", level_init},
               {"level", level_init},
               {"icon_id", icon_id},
               {"desc_effect", effectColumn},
               {"colors", colors},
               {"need_zhenqi", need_zhenqi},
               {"need_user_level", need_user_level},
               {"need_matter", need_matter},
               {"skill_way", skill_way},
               {"aim_beated_movie_id", aim_beated_movie_id},
               {"need_exp", need_exp},
               {"can_learn", can_learn},
               {"status", status},
               {"rate", rate},
               {"exp", exp},
               {"description", description_},
               {"level_up_tips", level_up_tips},
               {"pre_skill_rate", pre_skill_rate},
               {"next_skill_rate", next_skill_rate},
               {"buff1_id", buff1_id},
               {"buff2_id", buff2_id},
               {"buff1_aim", buff1_aim},
               {"buff2_aim", buff2_aim}});
  if (!effectColumn.empty()) {
    // "Heals||a$b" gives the shown text "Heals" and the codes "a$b"; without the bars the whole
    // column is text and effect keeps its old value.
    const auto pieces = split(effectColumn, "||");
    effectText_.assign(pieces[0]);
    if (pieces.size() > 1) effect = pieces[1];
  }
  readBuffIcon(source["buff1_id"], buff1_icon);
  readBuffIcon(source["buff2_id"], buff2_icon);
}

std::string SkillTb::icon_url() const { return iconPath("skills", icon_id, IconKind::Picture); }
