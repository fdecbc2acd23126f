// The template of every figure: heroes, celebrities, opponents and bosses. A server's object can be laid over it.
#pragma once

#include <array>
#include <vector>

#include "model/tb/Columns.h"

struct SkillTb;

struct NPCTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_NPC;

  struct TrainCondition {
    int type = 0;
    std::string desc;
  };

  explicit NPCTb(const Value& source) { updateVO(source); }

  // Takes every key that names a field; the other fields keep their values.
  void updateVO(const Value& source);

  std::string name() const;  // With the title in front, if there is one.
  const std::string& simpleName() const { return name_.stored(); }
  void setName(std::string text) { name_.assign(std::move(text)); }
  std::string icon_url() const;
  std::string busts() const;

  const std::vector<Ref<SkillTb>>& skill() const { return skills_; }
  void setSkill(const Value& skills);
  // `fight_skill_1` to `fight_skill_4` in order: skill ids, or for a celebrity the relation that each lesson needs.
  std::array<double, 4> fightSkills() const { return {fight_skill_1, fight_skill_2, fight_skill_3, fight_skill_4}; }

  // Identity.
  int id = 0, system_npc_id = 0, user_npc_id = 0;
  std::string user_npc_name, title, icon_id, say_words;
  std::string action_name;  // The battle animation, unless `type` is 1.
  int type = 0, colors = 0, level = 0, sex = 0, description = 0;
  int level_init = 0;  // The level that cards show.

  // Stats.
  int hp = 0, attack = 0, defense = 0, shenfa = 0, bone = 0, in_force = 0;
  int smart = 0, smartmax = 0;  // Comprehension.
  double miss = 0, parry = 0;
  int power = 0, zhan_power = 0, res_bq = 0, res_wg = 0, res_ng = 0;

  // Skills.
  double fight_skill_1 = 0, fight_skill_2 = 0, fight_skill_3 = 0, fight_skill_4 = 0;
  int give_skill_1 = 0, give_skill_2 = 0, give_skill_3 = 0, give_skill_4 = 0, help_skill = 0, skill_way = 0;
  std::string skill_way_all, skill_effect_bingqi, skill_effect_waigong, skill_effect_neigong;

  // Growth and training.
  int exp = 0, tired = 0, tired_max = 0, grow_rate = 0, rate = 0, pro_cost = 0, pro_rate = 0;
  int weapon = 0, external = 0, force = 0;
  int pro_weapon = 0, pro_external = 0, pro_force = 0, pro_weapon_cost = 0, pro_external_cost = 0, pro_force_cost = 0;
  std::string pro_max, max_pro_rate;
  std::array<TrainCondition, 3> trainConditions;
  double train_condition_1_para_a = 0;
  int up_type = 0, up_para_a = 0, up_para_b = 0;

  // As a celebrity.
  int invited = 0, num = 0, num_max = 0, good_num = 0, good_num_max = 0, jiaoliu = 0, sys_guanqia_id = 0;
  int prefer_matter_1 = 0, prefer_matter_2 = 0, prefer_matter_3 = 0, prefer_matter_id = 0;  // Liked gifts.
  std::string property_tech, property_color, property_liyi, property_idea;
  int resourcetype = 0, resourse1 = 0;
  Value schedule;

  // On a stage.
  int hp_rows = 0, StageId = 0, chapter_id = 0, position = 0;
  bool special_status = false;

 private:
  void updateTrainConditions(const Value& source);

  ReplacedText name_;
  std::vector<Ref<SkillTb>> skills_;
};
