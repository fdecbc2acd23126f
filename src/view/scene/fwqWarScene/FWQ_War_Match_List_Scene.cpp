/*
 * Builds the tournament's main screen and keeps it in step with the replies. onShow creates the
 * view, applies the contestant flag and passes its reply to updata, which feeds the strip, the
 * cool-down and the worship button. updata and visibleBtn may also be called while the screen is
 * closed: they then store their value, and the null members left by dispose tell them to go no
 * further. The cards read data and visibleBtnBoo back from this scene.
 */
#include "view/scene/fwqWarScene/FWQ_War_Match_List_Scene.h"

#include "core/FeatureKeys.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_List_Panel.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/FWQwarScene3D.h"
#include "view/scene/fwqWarScene/TitleWithGroup.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"
#include "view/scene/fwqWarScene/chat/ServerWarChatUI.h"
#include "view/ui/playerCard/ShowPlayerMsg.h"

namespace {

constexpr int kCoolDownText = 41219;
constexpr int kSyncQuestion = 41238;
constexpr char kZero[] = "00:00:00";
constexpr double kButtonStep = 130, kButtonsLeft = 16, kButtonsUp = 84;

FWQwarScene& hub() { return FWQwarScene::getInstance(); }

}  // namespace

void FWQ_War_Match_List_Scene::onShow(const Value& reply) {
  sheet_ = hub()._bigImages;
  // Moving the view back by the manager's offset lets the positions below be worked out from the
  // shown size alone.
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const Size shown = StageArea::shown();

  addTitleWithGroup(*view_, sheet_, "title_1", hub().panrGroupID);

  // This screen's back button is drawn pressed at rest, as the tournament's first screen.
  view_->add<PSwfLoaderButton>("assets/images/button/button_back_down.swf", "assets/images/button/button_back_up.swf",
                               "", shown.width - 110, 10, [] { hub().onBackHandler(); });
  panel_ = view_->add<FWQ_War_Match_List_Panel>();
  panel_->initPanel(sheet_);
  // The clock keeps to the room right of the bottom row's buttons: a longer line ran down onto the last of them.
  const double clockLeft = kButtonsLeft + 5 * kButtonStep;
  // The label starts at 16 + 5 * 130 = 666; on a stage 1000 px wide it is 314 px wide and so ends
  // 20 px from the right edge.
  cd_Txt_ = view_->addLabel(
      {clockLeft, shown.height - 110}, Lan::t(kCoolDownText, kZero),
      {.color = 0xFFEA00, .size = 26, .width = shown.width - 20 - clockLeft, .align = TextAlign::Right});
  hub().changeBgHandler(FWQwarScene3D::kRoundsBg);

  // Places a button by its slot in the bottom row: slot 0 stands at x 16, slot 4 at 16 + 4 * 130 =
  // 536.
  const auto bottomButton = [&](int index, const char* name, Action onClick) {
    return view_->addAt<PBmpButton>({kButtonsLeft + index * kButtonStep, shown.height - kButtonsUp}, sheet_, name,
                                    std::move(onClick));
  };
  // Last in the bottom row: at the top right it would lie on the third round's title on a low screen.
  myValue_ = bottomButton(4, "my_Value_Txt_",
                          [] { ShowPlayerMsg::open(hub().infoFwqWarMy ? hub().infoFwqWarMy->sever_Uid : 0, true); });
  myPath_ = bottomButton(0, "myMatchInformationBtn_", [] { hub().sendMyWarInforMation(0); });
  bottomButton(1, "rewardBtn_", [] { hub().changeTitle(FWQwarScene::kRewards); });
  // The handler relies on infoFwqWarMy being set; updata enables this button only when it is.
  visitBtn_ = bottomButton(2, "visitBtn_", [] {
    const InfoFwqWarMy& me = *hub().infoFwqWarMy;
    hub().changeTitle(FWQwarScene::kWorship, Value::list({me.pt, me.sid, me.pk_server_url}));
  });
  bottomButton(3, "chatBtn_", [] { ServerWarChatUI::getInstance().show(); });
  view_->addAt<PBmpButton>({16, 10}, sheet_, "uniformBtn", [] { Screens::open(GameManager::SCENE_QIZHEN_DUIHUAN); });
  // Passes the kept flag through again, so that the buttons just built take the state set while
  // the screen was closed.
  visibleBtn(visibleBtnBoo);
  updata(reply);
}

void FWQ_War_Match_List_Scene::updata(const Value& reply) {
  // Stored before the strip is filled, because the cards look up next_round here while they take
  // their rows.
  data = reply;
  if (!panel_) return;
  panel_->updateArr(reply["round_info"]);
  updateCD(reply["sync_cd_time"].toInt());
  visitBtn_->setEnabled(hub().infoFwqWarMy && hub().infoFwqWarMy->isVisit);
}

// myPath_ and myValue_ are built together in onShow, so one null check covers both. The
// synchronise button has its own check, as updateCD makes it later.
void FWQ_War_Match_List_Scene::visibleBtn(bool contestant) {
  visibleBtnBoo = contestant;
  if (!myPath_) return;
  myPath_->setEnabled(contestant);
  myValue_->setEnabled(contestant);
  // A player who has just signed up may synchronise at once.
  if (updateBtn_) updateBtn_->setEnabled(contestant);
}

// Shows either the button, at time 0, or the running cool-down, never both. When the countdown
// ends it calls this method with 0, which swaps the clock for the button.
void FWQ_War_Match_List_Scene::updateCD(int time) {
  if (!view_) return;
  if (!updateBtn_) {
    const Size shown = StageArea::shown();
    updateBtn_ = view_->addAt<PBmpButton>({shown.width - 150, shown.height - 84}, sheet_, "updateBtn_", [] {
      RAlert::confirm(Lan::t(kSyncQuestion), [] { hub().sendUpdateWarInformation(); });
    });
    // visibleBtn could not reach the button before it existed, so it takes the kept flag here.
    updateBtn_->setEnabled(visibleBtnBoo);
  }
  updateBtn_->setVisible(time == 0);
  cd_Txt_->setVisible(time != 0);
  // Cleared before the early return, so that a reply with time 0 also drops a countdown still
  // held.
  countDown_ = nullptr;
  if (time == 0) return;
  countDown_ = PCountdown::run(
      *this, time, nullptr,
      [this] {
        cd_Txt_->setHtml(Lan::t(kCoolDownText, kZero));
        updateCD(0);
      },
      [this](int left) { cd_Txt_->setHtml(Lan::t(kCoolDownText, RTools::secToClockStr(left))); });
}

// data and visibleBtnBoo are left as they are, for the next opening.
void FWQ_War_Match_List_Scene::dispose() {
  BasicScene::dispose();
  sheet_ = nullptr;
  view_ = nullptr;
  panel_ = nullptr;
  cd_Txt_ = nullptr;
  updateBtn_ = myPath_ = myValue_ = visitBtn_ = nullptr;
  countDown_ = nullptr;
}
