// The construction wing: achievements grouped by building; each carries a new look for its building and perhaps
// rewards. A list of buildings on the left, a carousel of the chosen building's achievements, their conditions with
// the progress made, and the buttons to build a look and to view and claim the rewards.
#pragma once

#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"
#include "view/scene/BasicScene.h"

class CBigImages;
class PMoveObjectList;
class RButton;

namespace achievement {
class Btn;
}

namespace tiangongfang {
class BtnList;
class ExplainPanel;
class Item;
}  // namespace tiangongfang

class AchievementScene_Tiangongfang : public BasicScene {
 public:
  static constexpr char SERVICE_GET_INFO[] = "AchieveService.getInfo";
  static constexpr char SERVICE_BUILD[] = "AchieveService.build";
  static constexpr char SERVICE_RECEIVE[] = "AchieveService.receive";

  static AchievementScene_Tiangongfang& getInstance() { return singleton<AchievementScene_Tiangongfang>(); }

  // One building and its achievements, as the server groups them.
  struct Node {
    int node = 0;
    std::vector<Value> info;
  };
  static std::vector<Node> nodesOf(const Value& content);

  // Adds the name and the condition texts of its table row to an entry.
  static void addTexts(Value& entry);
  // One condition line: a required "0" is met as it stands; otherwise what was reached must be at least what is
  // required, and not 0. A missing reached value counts as "0".
  static bool conditionMet(const std::string& required, const std::string& reached);
  // The completed entries whose rewards wait, for a building's badge.
  static int waiting(const std::vector<Value>& entries);

  void callBack(const std::string& command, const Value& content) override;
  void dispose() override;
  void selectHandler(int node);
  void getReward();

  const Ref<CBigImages>& bigImages() const { return _bigImages; }
  int $node = -1;

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void showList(const Value& content);
  void pageChanged();
  void built();
  void received(const Value& content);
  void refresh(const Value& entry);
  std::vector<Value>& nodeEntries(int node);

  std::vector<Node> nodes_;
  int autoId_ = -1;
  int selected_ = -1;  // The entry shown: its index in the selected node.
  int rewardIndex_ = -1;
  Ref<CBigImages> _bigImages;
  Ref<tiangongfang::BtnList> list_;
  Ref<PMoveObjectList> carousel_;
  std::vector<Ref<tiangongfang::Item>> cells_;
  Ref<tiangongfang::ExplainPanel> explain_;
  Ref<RButton> rewardBtn_, buildBtn_;
  Ref<Bitmap> rewardDone_, buildDone_;
  Ref<RSprite> rewardPanel_;  // Until its dialog has it.
  UniqueHandle autoSelect_;
};

namespace achievement {

// A building's (or a commendation category's) button: its label, the highlight, and a badge of rewards that wait.
class Btn : public RSprite {
 public:
  Btn() : RSprite(true) {}
  void initPanel(const Ref<CBigImages>& sheet, std::function<void(Btn&)> onClick);
  void data(int node);
  void select(bool on);
  void changeArr(const std::vector<Value>& entries);
  int type = 0;

 private:
  Ref<CBigImages> sheet_;
  Ref<Bitmap> highlight_, label_, labelOn_;
  Ref<RSprite> badge_;
  int moves_ = 0;
};

}  // namespace achievement
