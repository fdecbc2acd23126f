// The recruit hall. It shows one of five panels at a time, and lends them and its dialogs its sheets and its state.
#pragma once

#include <string_view>

#include "core/scene/ITequanOpen.h"
#include "model/recruit/NowRecruitBasicInfo.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/BasicScene.h"
#include "view/scene/recruit/NowRecruitAction.h"

struct InfoSystemJump;
class TequanIcon;

class NowRecruitScene : public BasicScene, public ITequanOpen {
 public:
  static constexpr int kDicePrivilege = 1002;
  static constexpr int kContinuousPrivilege = 3001;
  static constexpr int kGuide = 2023;
  static constexpr int kThirdGuide = 2040;  // The tutorial brings the player back when the third place opens.

  static NowRecruitScene& getInstance() { return singleton<NowRecruitScene>(); }

  void dispose() override;
  void openTequan(bool open, int id) override;

  // Replaces the panel, unless it is of that kind already. A panel lays itself out from the screen's corner.
  template <class Panel, class... Args>
  void switchPanel(Args... args) {
    if (!leavePanelFor(Panel::kName)) return;
    panelHost_->add<Panel>(std::move(args)...);
    showPrivilege();
  }
  void showMainPanel();

  Ref<CBigImages> bigImages;
  Ref<CBigImages> heroBigImages;
  Ref<CBigImages> effectBigImages;
  Ref<BitmapData> itemBMD;             // The background of the token exchange's cards.
  Ref<NowRecruitBasicInfo> infoPanel;  // Empty until the server has answered.
  Ref<InfoSystemJump> infoJump;
  int ScrollType = 0;  // The grade last chosen in this visit.

 protected:
  void onShow(const Value& data) override;

 private:
  void build();
  void addButtons();
  void resume(const Value& content);
  bool leavePanelFor(std::string_view name);
  void showPrivilege();
  void showHeroList();
  void leave();

  Ref<RSprite> header_;
  Ref<RSprite> panelHost_;
  std::string_view panelName_;
  Ref<TequanIcon> privilege_;
};

// The sheet of all that the open hall shows.
inline const Ref<CBigImages>& hallSheet() { return NowRecruitScene::getInstance().bigImages; }
