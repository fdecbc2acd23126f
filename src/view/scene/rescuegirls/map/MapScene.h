// The rescue's chapter map: fifteen hills joined by roads, a reward box behind each, and the arrow over the place that
// needs the player next. From it the current chapter's battle opens, chapter rewards are taken (freeing a beauty after
// every third), and the player goes to the tavern, the black market or the pavilion of the rescued beauties.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/scene/IScene.h"
#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBigImages;
class SEaseDrag;

namespace rescuegirls {

class ItemBox;
class ItemHill;

class MapScene : public RSprite, public IScene {
 public:
  static constexpr int max_hill_count = 15;
  static constexpr double kGroundTile = 1231, kGroundWidth = 4924, kHiddenEnd = 250;
  static constexpr char GIRLSERVICE_INITPK[] = "GirlService.initPk";
  static constexpr char GIRLSERVICE_SHOWCHAPTERINFO[] = "GirlService.showChapterInfo";
  static constexpr char GIRLSERVICE_GETCHAPTERAWARD[] = "GirlService.getChapterAward";

  static MapScene& getInstance() { return singleton<MapScene>(); }

  MapScene() : RSprite(true) {}

  void show(Sprite& parent, const Value& data = {}) override;
  void close() override { dispose(); }
  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;

  // Beauties freed by the chapters passed: one for every three.
  static int rescuedCount(int currHill);
  // The talk that frees a box's beauty, with a closing line drawn from `closings` when there are any; empty for a box
  // that frees nobody.
  static std::string rescueTalk(int boxId, const std::vector<std::string>& closings);

  int currHill = 0;
  bool hasGetAward = false;
  Ref<CBigImages> bigImages;

  const std::array<Ref<ItemHill>, max_hill_count>& hills() const { return hills_; }
  const std::array<Ref<ItemBox>, max_hill_count>& boxes() const { return boxes_; }

 private:
  void build();
  void sheetReady();
  void showChapters(const Value& content);
  void placeArrow();
  void tapHill(int chapter);
  void tapBox(ItemBox& box);
  void awardTaken(const Value& content);
  void showChapterAward(int boxId, const Value& drops);
  void openBeauties();
  void setDrag(bool enabled);
  double viewWidth() const;
  double showingHillsWhole(double x) const;

  Ref<RSprite> content_;
  Ref<SEaseDrag> drag_;
  Value chapters_;
  std::array<Ref<ItemHill>, max_hill_count> hills_;
  std::array<Ref<ItemBox>, max_hill_count> boxes_;
};

}  // namespace rescuegirls
