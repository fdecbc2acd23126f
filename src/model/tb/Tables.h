// The tables of "data.sqlite" and the column by which each is looked up.
#pragma once

#include <string_view>

// Names a table and the column that getRow compares with its key. A record type points to one of
// these through kTable, which is how getTb<Record>(key) knows where to look.
struct Table {
  std::string_view name;
  // Holds for an entry that names no column. An entry whose rows are looked up by something else
  // must give its column as the second value.
  std::string_view keyColumn = "id";
};

namespace TbResourceManager {

// The constants are inline constexpr, so files that include this header share one object for each,
// and a record can use them in its own constexpr kTable.
inline constexpr Table TB_NPC{"t_system_npc"};
inline constexpr Table TB_SKILL{"t_system_skill"};
inline constexpr Table TB_STORY{"t_system_story"};
inline constexpr Table TB_NPC_TASK{"t_system_story_npc_task"};
inline constexpr Table TB_MATTER{"t_system_matter"};
inline constexpr Table TB_MATTER_REFINE{"t_system_matter_refine"};
inline constexpr Table TB_DROP{"t_system_drop"};
inline constexpr Table TB_YUNYOU{"t_system_yunyou"};
inline constexpr Table TB_GOODS{"t_system_goods"};
inline constexpr Table TB_TEQUAN{"t_system_tequan"};
// Looked up by level, so getRow(TB_LEVEL, 5) asks for "level" = 5. TB_LEVEL_UP_STATUS is another
// table, t_system_level, looked up by "id".
inline constexpr Table TB_LEVEL{"t_system_user_level", "level"};
inline constexpr Table TB_SCHEDULE{"t_system_schedule"};
inline constexpr Table TB_ZHANGJIE{"t_system_wulinzhi"};
inline constexpr Table TB_SYSTEM_NUM{"t_system_num"};
inline constexpr Table TB_RECRUIT{"t_system_recruit"};
inline constexpr Table TB_RESULT{"t_system_pve_result"};
inline constexpr Table TB_PROPERTY{"t_system_npc_level_property"};
// The key is a hero's system_npc_id, not an id of the training row.
inline constexpr Table TB_NPC_TRAIN{"t_system_npc_train", "system_npc_id"};
inline constexpr Table TB_NPC_LEVEL{"t_system_npc_level_exp", "level"};
// Looked up by vip_level, while TB_VIP just below goes by "id"; the two keys are not
// interchangeable by name.
inline constexpr Table TB_VIP_CONDITION{"t_system_vip_condition", "vip_level"};
inline constexpr Table TB_VIP{"t_system_vip"};
inline constexpr Table TB_INN_NPC{"t_system_inn_npc_new", "npc_id"};
inline constexpr Table TB_LETTERS{"t_system_letter"};
inline constexpr Table TB_SKILL_GUIDE{"t_system_skill_guide"};
inline constexpr Table TB_YUYAN_TIPS{"t_system_wangyuyan"};
inline constexpr Table TB_HOTEL_UPLEVEL{"t_system_inn_levelup"};
inline constexpr Table TB_NOTICE{"t_system_notice"};
inline constexpr Table TB_BUFF{"t_system_buff"};
inline constexpr Table TB_SKILL_MAP{"t_system_skill_map", "skill_id"};
inline constexpr Table TB_CHAPTER{"t_system_chapter", "chapter_id"};
// FishTb reads this table; its drop_id may name several rows of TB_DROP.
inline constexpr Table TB_FISH{"t_system_alliance_fish"};
inline constexpr Table TB_ALLIANCEJOB{"t_system_alliance_job"};
// The key is the alliance's level, so getTb<AllianceLevelInfoTb>(3) gives the badge of level 3.
inline constexpr Table TB_ALLIANCELEVELINFO{"t_system_alliance_badge_level", "level"};
inline constexpr Table TB_BAMAI_INFO{"t_system_books"};
inline constexpr Table TB_PET{"t_system_pet"};
inline constexpr Table TB_PET_EVENT{"t_system_pet_event", "event_id"};
inline constexpr Table TB_PET_STAR{"t_system_pet_star"};
inline constexpr Table TB_PET_STAR_LEVEL{"t_system_pet_star_level"};
inline constexpr Table TB_PET_HILL{"t_system_pet_hill", "hill_id"};
inline constexpr Table TB_PET_HUN{"t_system_pet_hun"};
inline constexpr Table TB_PET_HUN_LEVEL{"t_system_pet_hun_level"};
inline constexpr Table TB_OTHER_RESOURCE{"t_system_other_resource"};
// Takes the matter_type of a DropTb as its key and leads to the word for that kind of reward.
inline constexpr Table TB_DROP_TYPE{"t_system_drop_type", "matter_type"};
inline constexpr Table TB_GONGLUE_BOSS{"t_system_gonglue_boss"};
inline constexpr Table TB_PET_EVENT_TALK{"t_system_pet_event_talk"};
// The column is spelt "npcID" here, unlike "npc_id" in TB_INN_NPC.
inline constexpr Table TB_TEACHER_SKILLS{"t_system_teacher_skill", "npcID"};
inline constexpr Table TB_SHIPPING_SHIP{"t_system_shipping_ship", "level"};
inline constexpr Table TB_SHIPPING_GOOGDS{"t_system_shipping_goods", "goods_id"};
inline constexpr Table TB_SHIPPING_CITY{"t_system_shipping_city", "city_id"};
inline constexpr Table TB_XINFA{"t_system_xinfa"};
inline constexpr Table TB_MENPAI{"t_system_xinfa_menpai"};
inline constexpr Table TB_XINJING{"t_system_xinfa_xinjing"};
inline constexpr Table TB_ARCHERY{"t_system_shediao"};
inline constexpr Table TB_XILIAN{"t_system_matter_xilian"};
inline constexpr Table TB_HOTEL_STAR{"t_system_inn_star"};
inline constexpr Table TB_SENDFLOWER{"t_system_flower"};
inline constexpr Table TB_HOSPITALSCENE{"t_system_acu"};
inline constexpr Table TB_PARA{"t_system_para"};
// One letter parts this constant from TB_ACHIEVENMENT on the next line, yet they read different
// tables: this one t_system_title, the other t_system_achieve.
inline constexpr Table TB_ACHIEVEMENT{"t_system_title"};
inline constexpr Table TB_ACHIEVENMENT{"t_system_achieve"};
inline constexpr Table TB_LEVEL_UP_STATUS{"t_system_level"};
inline constexpr Table TB_GEM_MIX{"t_system_gem_mix", "gem_level"};
inline constexpr Table TB_FORMATION{"t_system_formation"};
// FormationLevelTb tells its formation by "fid" and its step by "level", but the key is "id". A
// lookup by formation therefore needs a query on those columns, not getTb. The same goes for
// TB_FORMATION_STAR with "fid" and "star".
inline constexpr Table TB_FORMATION_LEVEL{"t_system_formation_level"};
inline constexpr Table TB_FORMATION_STAR{"t_system_formation_star"};
inline constexpr Table TB_TAOZHUANG{"t_system_suit"};
inline constexpr Table TB_TAOZHUANG_CONFIG{"t_system_suit_config"};
// A furnace_id stands for one level of a furnace; the levels of one furnace share the "node"
// column.
inline constexpr Table TB_FURNACE{"t_system_furnace", "furnace_id"};
// ServerPkEffectTb finds its row by a range of counts, from "start" to "end", so the key column
// plays no part there.
inline constexpr Table TB_SERVER_PK_EFFECT{"t_system_serverpk_effect"};
// ServerPkGoldEffectTb::setNum takes only the name from here and looks up by "num" instead of
// "id".
inline constexpr Table TB_SERVER_PK_GOLD_EFFECT{"t_system_serverpk_gold_effect"};
inline constexpr Table TB_TEAM_INSTANCE{"t_system_team_instance"};
inline constexpr Table TB_DAZAO_EQUIP{"t_system_matter_dazao", "sys_matter_id"};
// getTb finds a single line by talk_id; getTbS gathers the lines that share a "type".
inline constexpr Table TB_GIRLS_TALKS{"t_system_girl_talk", "talk_id"};
inline constexpr Table TB_PET_POTENTIAL{"t_system_pet_potential", "level"};
inline constexpr Table TB_DAILY_TASK{"t_system_daily_task"};
inline constexpr Table TB_DAILY_WEIBO{"t_system_daily_weibo"};
inline constexpr Table TB_DAY_GIFT{"t_system_day_gift"};

}  // namespace TbResourceManager
