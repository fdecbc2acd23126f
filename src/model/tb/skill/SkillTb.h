// One level of one martial skill; the next level is the row `id` + 1. With a server's skill object laid over it, it is
// also the skill of a disciple, a celebrity or a fighter.
#pragma once

#include <vector>

#include "model/tb/Columns.h"

struct SkillTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_SKILL;
  static constexpr int kDefaultIcon = 90001;

  explicit SkillTb(const Value& row) { updateVO(row); }

  // The table's record of each object's "id" with the object laid over it. Unknown skills are left out.
  static std::vector<Ref<SkillTb>> toArrayVO(const Value& skills);

  // What is absent, 0 or empty in `source` leaves its field as it was.
  void updateVO(const Value& source);

  const std::string& name() const { return name_.text(); }
  const std::string& description() const { return description_.text(); }
  const std::string& desc_effect() const { return effectText_.text(); }
  void setName(std::string text) { name_.assign(std::move(text)); }
  void setDescription(std::string text) { description_.assign(std::move(text)); }
  void setDescEffect(std::string text) { effectText_.assign(std::move(text)); }
  std::string icon_url() const;

  int id = 0;
  int node = 0;        // The same for all levels of one skill.
  int level_init = 0;  // The skill's level.
  int icon_id = kDefaultIcon;
  std::string effect;  // Effect codes joined by "$".
  int colors = 0;
  double need_zhenqi = 0;  // Energy needed.
  int need_user_level = 0;
  std::string need_matter;
  int skill_way = 0;            // Martial kind 1 to 3.
  int aim_beated_movie_id = 0;  // Animation played on the target.
  int need_exp = 0;
  std::string level_up_tips;
  double pre_skill_rate = 0;  // Chain factors towards the skills before and after it in a line.
  double next_skill_rate = 0;
  int buff1_id = 0;
  int buff1_icon = 0;
  int buff1_aim = 0;  // 1 and 3: the caster's side; else the opposing one.
  int buff2_id = 0;
  int buff2_icon = 0;
  int buff2_aim = 0;

  // From the server.
  Value can_learn;
  int status = 0;
  double rate = 0;
  int exp = 0;

  // Set by the holder.
  int system_skill_id = 0;
  int position = 0;  // Slot 1 to 3 in a disciple's line of skills.
  double fight_skill = 0;

 private:
  ReplacedText name_;
  ReplacedText description_;
  ReplacedText effectText_;
};
