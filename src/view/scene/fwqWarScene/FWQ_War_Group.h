// The tournament's two level groups side by side, earth on the left and sky on the right: each with its champion's
// rewards, its rules and a way into its rounds, the player's own group marked. It starts the tournament's music, and
// its close button leaves the tournament.
#pragma once

#include "platform/data/Value.h"
#include "view/scene/BasicScene.h"

class CBigImages;
class PBmpButton;

class FWQ_War_Group : public BasicScene {
 public:
  static constexpr char kLevelGroup[] = "ServerPkService.inLevelGroup";

  static FWQ_War_Group& getInstance() { return singleton<FWQ_War_Group>(); }

  void callBack(const std::string& type, const Value& data) override;
  void initSever();
  void dispose() override;

  const Ref<PBmpButton>& myMatchInformation() const { return myMatchInformation_; }
  const Ref<PBmpButton>& visitBtn() const { return visitBtn_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void showAwards(const Value& awards, double middle);

  Ref<CBigImages> sheet_;
  Ref<RSprite> view_;
  Ref<PBmpButton> myMatchInformation_;
  Ref<PBmpButton> rewardBtn_;
  Ref<PBmpButton> visitBtn_;
  Ref<PBmpButton> chatBtn_;
  Ref<Bitmap> youHereImg_;
};
