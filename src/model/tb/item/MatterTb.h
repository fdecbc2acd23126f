// One item template. Since every read makes a fresh record, its holder may write one instance's values into it; icons
// and tooltips then show that instance.
#pragma once

#include <array>
#include <vector>

#include "model/tb/Columns.h"

struct MatterRefineTb;
struct XilianTb;

struct MatterTb : RefCounted {
  static constexpr Table kTable = TbResourceManager::TB_MATTER;

  // Values of `type` that the client tells apart.
  enum Kind { kWeapon = 1, kArmour = 2, kAccessory = 3, kFragment = 70, kFurnaceFeed = 141 };

  // The slots "gem_1" to "gem_6": closed, empty, or the item id of the gem.
  using Gems = std::array<int, 6>;
  static constexpr int kClosedHole = -1;
  static constexpr int kEmptyHole = 0;

  explicit MatterTb(const Value& row);

  // For what the server says the player owns: an id that the table lacks gives a nameless item, never none.
  static Ref<MatterTb> getOrBlank(int sysMatterId);
  // The gem slots of a server's item object.
  static Gems gemsOf(const Value& item);

  // Takes the refine step, gems, wash attributes and set of a server's equipment object.
  void updateEquipment(const Value& item);
  // Step 0, and a step that the table lacks, leave no gains.
  void updateRefine(int refineId);
  void updateGEM(const Gems& slots) { gems = slots; }
  void updateXilian(std::vector<int> washIds);

  const std::string& name() const { return name_.text(); }
  const std::string& description() const { return description_.text(); }
  std::string icon_url() const;
  bool isEquip() const { return type >= kWeapon && type <= kAccessory; }

  // The stat lines as html, with the current refine gains.
  std::string getAttribute() const;
  // The same with the gains of the last refine step beneath each line; empty for an item that cannot be refined.
  std::string getMaxAttributes() const;

  const std::vector<int>& xilianIdList() const { return washIds_; }
  const std::vector<Ref<XilianTb>>& xilianList() const;  // In the order of the ids; read on first use.
  int xilianStar() const;                                // The lowest star; 0 without wash attributes.

  // The template.
  int sys_matter_id = 0;
  int type = 0;
  int matter_type = 0;  // The same as `type` until a holder writes it.
  int colors = 0;
  int icon_id = 0;
  int refine_id_init = 0;   // First step of the refine chain; below 1 there is none.
  int diamondType = 0;      // The kind of a gem.
  int need_user_level = 0;  // Also the level of a gem.
  int need_user_npc_level = 0;
  int base_hp = 0, base_attack = 0, base_defense = 0, base_shenfa = 0, base_bone = 0, base_in_force = 0;
  int hp = 0, attack = 0, defense = 0, shenfa = 0, bone = 0, in_force = 0;
  std::string turn_to;  // Where it can be obtained: source words joined by "|".
  std::string prop_to;  // Jump word of its go-to button.
  // Equipment: gem holes. Fragment: the item it composes. Gem: the next level's id. Feed: experience. Gift: price.
  int re_effect_a = 0;
  int re_effect_b = 0;
  int re_effect_c = 0;      // Gem: charms that one compound needs.
  std::string re_effect_d;  // Equipment: costs of holes 2 and up, joined by "|". Trait item: the card's html.
  int price = 0;            // Not for sale unless above 0.
  int matter_position = 0;  // The accessory position at which `special_buff` is active.
  int special_buff = 0;
  int can_use = 0;
  int batch = 0;         // 1: several can be used at once.
  int xilian_level = 0;  // Wash tier.

  // The instance.
  int id = 0;
  int own_num = 0;
  int refine_id = 0;
  int duan = 0;  // Refine grade.
  int add_hp = 0, add_attack = 0, add_defense = 0, add_shenfa = 0, add_bone = 0, add_in_force = 0;
  Gems gems = {kEmptyHole, kClosedHole, kClosedHole, kClosedHole, kClosedHole, kClosedHole};
  int suffix = 0;                // Equipment set; 0 for none.
  bool specialBuffOpen = false;  // Worn at `matter_position`.
  bool isRoleUI = false;         // Shown as worn, so that tooltips heed `specialBuffOpen`.

 private:
  std::string statText(const MatterRefineTb& lastStep) const;

  ReplacedText name_;
  ReplacedText description_;
  std::vector<int> washIds_;
  mutable std::vector<Ref<XilianTb>> washes_;
};
