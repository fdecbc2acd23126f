/*
 * Fills a hero from a table row or a server object and derives the shown name, the picture paths
 * and the skill list from it. updateVO copies the plain columns first, then handles what needs
 * more than a copy: training conditions, skills and the system id.
 */
#include "model/tb/hero/NPCTb.h"

#include <algorithm>

#include "model/tb/IconPath.h"
#include "model/tb/skill/SkillTb.h"

namespace {

// Only this many leading skills take a value from the hero in setSkill; later ones keep their own.
constexpr std::size_t kSkillSlots = 3;

}  // namespace

// The column "name" goes to name_, since name() is the method that composes the shown name.
void NPCTb::updateVO(const Value& source) {
  // clang-format off
  copyColumns(source, CopyRule::SameNamed, {
      {"id", id}, {"system_npc_id", system_npc_id}, {"user_npc_id", user_npc_id}, {"user_npc_name", user_npc_name},
      {"name", name_}, {"title", title}, {"icon_id", icon_id}, {"say_words", say_words},
      {"action_name", action_name}, {"type", type}, {"colors", colors}, {"level", level}, {"sex", sex},
      {"description", description}, {"level_init", level_init}, {"hp", hp}, {"attack", attack},
      {"defense", defense}, {"shenfa", shenfa}, {"bone", bone}, {"in_force", in_force}, {"smart", smart},
      {"smartmax", smartmax}, {"miss", miss}, {"parry", parry}, {"power", power}, {"zhan_power", zhan_power},
      {"res_bq", res_bq}, {"res_wg", res_wg}, {"res_ng", res_ng}, {"fight_skill_1", fight_skill_1},
      {"fight_skill_2", fight_skill_2}, {"fight_skill_3", fight_skill_3}, {"fight_skill_4", fight_skill_4},
      {"give_skill_1", give_skill_1}, {"give_skill_2", give_skill_2}, {"give_skill_3", give_skill_3},
      {"give_skill_4", give_skill_4}, {"help_skill", help_skill}, {"skill_way", skill_way},
      {"skill_way_all", skill_way_all}, {"skill_effect_bingqi", skill_effect_bingqi},
      {"skill_effect_waigong", skill_effect_waigong}, {"skill_effect_neigong", skill_effect_neigong}, {"exp", exp},
      {"tired", tired}, {"tired_max", tired_max}, {"grow_rate", grow_rate}, {"rate", rate}, {"pro_cost", pro_cost},
      {"pro_rate", pro_rate}, {"weapon", weapon}, {"external", external}, {"force", force},
      {"pro_weapon", pro_weapon}, {"pro_external", pro_external}, {"pro_force", pro_force},
      {"pro_weapon_cost", pro_weapon_cost}, {"pro_external_cost", pro_external_cost},
      {"pro_force_cost", pro_force_cost}, {"pro_max", pro_max}, {"max_pro_rate", max_pro_rate},
      {"train_condition_1_para_a", train_condition_1_para_a}, {"up_type", up_type}, {"up_para_a", up_para_a},
      {"up_para_b", up_para_b}, {"invited", invited}, {"num", num}, {"num_max", num_max}, {"good_num", good_num},
      {"good_num_max", good_num_max}, {"jiaoliu", jiaoliu}, {"sys_guanqia_id", sys_guanqia_id},
      {"prefer_matter_1", prefer_matter_1}, {"prefer_matter_2", prefer_matter_2},
      {"prefer_matter_3", prefer_matter_3}, {"prefer_matter_id", prefer_matter_id},
      {"property_tech", property_tech}, {"property_color", property_color}, {"property_liyi", property_liyi},
      {"property_idea", property_idea}, {"resourcetype", resourcetype}, {"resourse1", resourse1},
      {"schedule", schedule}, {"hp_rows", hp_rows}, {"StageId", StageId}, {"chapter_id", chapter_id},
      {"position", position}, {"special_status", special_status}});
  // clang-format on
  updateTrainConditions(source);
  // Comes after the copy because setSkill asks this same record for its fightSkills(). A source
  // without "skill" leaves the present list alone.
  if (source.has("skill")) setSkill(source["skill"]);
  // A nonzero id wins over a copied system_npc_id: 7 and 3 end as 7 in both. With id 0 the copied
  // value stands. The test reads the field, not the source.
  if (id != 0) system_npc_id = id;
}

// An answer that leaves a condition blank does not erase it.
void NPCTb::updateTrainConditions(const Value& source) {
  // Row i names the two columns of trainConditions[i]; a longer trainConditions needs more rows
  // here, or the loop would read past the end.
  static constexpr const char* kKeys[][2] = {{"train_condition_type_1", "train_condition_1_desc"},
                                             {"train_condition_type_2", "train_condition_2_desc"},
                                             {"train_condition_type_3", "train_condition_3_desc"}};
  for (std::size_t i = 0; i < trainConditions.size(); ++i) {
    // Zero counts as blank, so a source can change a type but cannot set it back to 0.
    if (const int kind = source[kKeys[i][0]].toInt()) trainConditions[i].type = kind;
    copyColumns(source, CopyRule::Truthy, {{kKeys[i][1], trainConditions[i].desc}});
  }
}

// With a title the two are joined, as in "Title•Name"; without one there is no dot. Only name_ is
// read through text(); the title goes in as it stands.
std::string NPCTb::name() const { return title.empty() ? name_.text() : concat(title, "•", name_.text()); }

std::string NPCTb::icon_url() const { return headIconPath(icon_id); }

// Uses the same icon_id as icon_url() but another folder: 12 gives
// "assets/images/npc/busts/12.png" here and "assets/images/icon/npc_icons/12.png" there.
std::string NPCTb::busts() const { return bustPath(icon_id); }

void NPCTb::setSkill(const Value& skills) {
  // Replaces the whole list, so skill records from an earlier call are no longer held here.
  skills_ = SkillTb::toArrayVO(skills);
  const auto values = fightSkills();
  // The smaller of the two bounds keeps a hero with one skill from reaching past its list, and one
  // with five from reaching past the slots.
  for (std::size_t i = 0; i < std::min(skills_.size(), kSkillSlots); ++i) {
    // Values pair with skills by position. Given 4, 0 and 6, the first and third skills take 4 and
    // 6, while the second keeps the fight_skill it came with.
    if (values[i] > 0) skills_[i]->fight_skill = values[i];
  }
}
