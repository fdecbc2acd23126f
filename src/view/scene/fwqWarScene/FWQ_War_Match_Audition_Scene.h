// The preliminary round while it runs: its clock and counts, the ticker of the latest turn's fights, and the windows
// of the player's own fights and of any turn's. It keeps the turns seen while it stays open.
#pragma once

#include <map>

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class CBigImages;
class FWQ_War_Match_Audition_Panel;
class FWQ_War_More_War_Information_Panel;
class PBmpButton;

class FWQ_War_Match_Audition_Scene : public BasicScene {
 public:
  static FWQ_War_Match_Audition_Scene& getInstance() { return singleton<FWQ_War_Match_Audition_Scene>(); }

  // Fills a report window's list up to `max` rows with the placeholder 1, which draws as an empty row.
  static Value checkArr(Value list, int max = 5);

  void update(const Value& reply);
  // Keeps a turn's fights in the cache; fills the open all-fights window, or gives them back.
  Value updataMore(const Value& reply);
  void dispose() override;

  std::optional<std::map<int, Value>> warInformationDic;  // By turn; dropped by every new reply.
  Weak<FWQ_War_More_War_Information_Panel> fWQ_War_More_War_Information_Panel;

  const Ref<PBmpButton>& myButton() const { return myBtn_; }
  const Ref<PBmpButton>& moreButton() const { return moreBtn_; }
  const Ref<FWQ_War_Match_Audition_Panel>& panel() const { return panel_; }

 protected:
  void onShow(const Value& reply) override;

 private:
  Ref<RSprite> view_;
  Ref<FWQ_War_Match_Audition_Panel> panel_;
  Ref<PBmpButton> myBtn_;
  Ref<PBmpButton> moreBtn_;
};
