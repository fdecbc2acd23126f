// The skill atlas: a read-only catalogue of the edition's martial skills from the skill-map table, in eight tabs (all
// skills, one per skill; then one tab per skill type) of pages of nine. It sends nothing. Every atlas button calls
// SkillTujian::open(); the atlas loads its sheet, opens itself as a dialog and frees itself when that closes.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/tb/skill/SkillMapTb.h"
#include "ui/base/RSprite.h"

class PSwfBitmap;
template <class Cell>
class RPageMovePanel;
template <class Box>
class PMoveBoxPanel;
class ItemSkillTujian;
class SkillTujianTab;

class SkillTujian : public RSprite {
 public:
  static constexpr int kTabs = 8;
  static constexpr int kButtonLevel = 50;  // Most atlas buttons show from this level.

  // One atlas at a time: a tap while one is loading or open is ignored.
  static void open();
  // The shared sheet of the atlas that is open, for its tabs and cells.
  static const Ref<CBigImages>& bigImages();

  // The rows of the player's edition: areas 0 and 1 for editions 5 and 13, areas 0 and 2 for the others.
  static std::vector<Ref<SkillMapTb>> editionRows(const std::vector<Ref<SkillMapTb>>& rows, int edition);
  // Tab 0: one row a skill, highest quality first; tabs 1 to 7: the rows of that type by their order.
  static std::vector<Ref<SkillMapTb>> tabRows(const std::vector<Ref<SkillMapTb>>& rows, int tab);

  SkillTujian();
  void dispose() override;

 private:
  void build();
  void selectTab(int tab);

  std::vector<Ref<SkillMapTb>> rows_;
  std::array<std::optional<std::vector<Ref<SkillMapTb>>>, kTabs> tabs_;
  Ref<PMoveBoxPanel<SkillTujianTab>> tabStrip_;
  Ref<RPageMovePanel<ItemSkillTujian>> grid_;
};
