/*
 * Shows a finals round with its strip of pairs, a clock line and the player's buttons. onShow
 * builds the page once and ends in updata, which takes a reply, fills the strip, restarts the
 * clock and sets the buttons. When the clock runs out, the hub is asked for the round again,
 * unless the reply says that it is finished. The hub holds the round and the player's own data,
 * and both are read from it afresh when needed.
 */
#include "view/scene/fwqWarScene/FWQ_War_Finals_Scene.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/StageArea.h"
#include "core/rtools/Format.h"
#include "ui/alert/RAlert.h"
#include "ui/base/PCountdown.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Finals_Panel.h"
#include "view/scene/fwqWarScene/FWQ_War_Inspire_Panel.h"
#include "view/scene/fwqWarScene/FWQ_War_My_Attribute_Panel.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/FWQwarScene3D.h"
#include "view/scene/fwqWarScene/TitleWithGroup.h"
#include "view/scene/fwqWarScene/bet/info/InfoFwqWarMy.h"
#include "view/scene/fwqWarScene/chat/ServerWarChatUI.h"

namespace {

constexpr int kClockText = 90008;
constexpr int kFinishedText = 41196;
constexpr int kNoContestantText = 41199;
constexpr int kOutText = 41217;
constexpr int kFinished = 3;
constexpr char kZero[] = "00:00:00";
constexpr double kButtonsUp = 84, kLineY = 76, kStripHeight = 452;

FWQwarScene& hub() { return FWQwarScene::getInstance(); }

}  // namespace

void FWQ_War_Finals_Scene::onShow(const Value& reply) {
  const auto& sheet = hub()._bigImages;
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const Size shown = StageArea::shown();
  addTitleWithGroup(*view_, sheet, "title_" + std::to_string(hub().roundIndex + 1), hub().panrGroupID);
  view_->add<PSwfLoaderButton>("assets/images/button/button_back_up.swf", "assets/images/button/button_back_down.swf",
                               "", shown.width - 110, 10, [] { hub().initWarLsitSever(); });
  panel_ = view_->add<FWQ_War_Finals_Panel>();
  panel_->initPanel(sheet);
  bonus_ = view_->addAt<PBmpButton>({shown.width - 320, shown.height - kButtonsUp}, sheet, "my_Add_Value_Txt_",
                                    [] { make<FWQ_War_My_Attribute_Panel>(); });
  inspire_ = view_->addAt<PBmpButton>({shown.width - 160, shown.height - kButtonsUp}, sheet, "encourage_",
                                      [this] { inspire(); });
  // Under the title, above the strip, however short the screen.
  const double lineY = std::min(kLineY, std::floor((shown.height - kStripHeight) / 2) - 32);
  line_ = view_->addLabel(
      {0, lineY}, {}, {.color = 0x10FEC4, .size = 24, .bold = true, .width = shown.width, .align = TextAlign::Center});
  showLine(Lan::t(kClockText, kZero));
  hub().changeBgHandler(FWQwarScene3D::kFightsBg);
  view_->addAt<PBmpButton>({16, shown.height - kButtonsUp}, sheet, "chatBtn_",
                           [] { ServerWarChatUI::getInstance().show(); });
  // Must stay last: updata writes to the panel, both buttons and the line without checking each of
  // them.
  updata(reply);
}

void FWQ_War_Finals_Scene::updata(const Value& reply) {
  reply_ = reply;
  // The reply is kept even without a page, but nothing is drawn from it.
  if (!panel_) return;
  panel_->data(reply);
  startClock();
  // A player without data, or with a sever_Uid of 0, takes no part, and both buttons are disabled.
  const bool contestant = hub().infoFwqWarMy && hub().infoFwqWarMy->sever_Uid != 0;
  bonus_->setEnabled(contestant);
  inspire_->setEnabled(contestant);
}

void FWQ_War_Finals_Scene::inspire() {
  const auto& me = hub().infoFwqWarMy;
  // Checked again at the tap, as the hub's data may differ from what updata saw. The null check
  // must come first, since the next line reads this_user.
  if (!me || me->sever_Uid == 0) return RAlert::floatMsg(Lan::t(kNoContestantText));
  if (me->this_user["is_finish"].toInt() == 1) return RAlert::floatMsg(Lan::t(kOutText));
  make<FWQ_War_Inspire_Panel>();
}

void FWQ_War_Finals_Scene::showLine(const std::string& html) { line_->setHtml(html); }

void FWQ_War_Finals_Scene::startClock() {
  // The old countdown is let go first, so a reply that needs no clock leaves none behind.
  countDown_ = nullptr;
  const int cdTime = reply_["cd_time"].toInt();
  const bool finished = reply_["status"].toInt() == kFinished;
  // Captures nothing and reads the round when it runs, so it asks for the one the hub holds at
  // that moment.
  const auto poll = [] {
    FWQwarScene& tournament = hub();
    tournament.lookMatch(tournament.roundIndex, 0, 1);
  };
  if (cdTime <= 0) {
    // A clock already at zero, or below: the same as one that has just run out, asked again a second later.
    showLine(finished && cdTime == 0 ? Lan::t(kFinishedText) : Lan::t(kClockText, kZero));
    if (!finished) countDown_ = PCountdown::askAgain(*this, 0, nullptr, poll);
    return;
  }
  // A cd_time of 30 counts down on the line, then shows the zeros and asks the hub. A finished
  // round counts down as well, but does not ask.
  countDown_ = PCountdown::askAgain(
      *this, cdTime, nullptr,
      [this, finished, poll] {
        showLine(Lan::t(kClockText, kZero));
        if (!finished) poll();
      },
      [this](int left) { showLine(Lan::t(kClockText, RTools::secToClockStr(left))); });
}

void FWQ_War_Finals_Scene::dispose() {
  BasicScene::dispose();
  // Letting go of the countdown belongs here, as its handlers write to line_, which is null after
  // this.
  countDown_ = nullptr;
  reply_ = Value();
  view_ = nullptr;
  panel_ = nullptr;
  bonus_ = inspire_ = nullptr;
  line_ = nullptr;
}
