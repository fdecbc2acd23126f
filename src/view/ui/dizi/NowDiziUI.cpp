/*
 * Runs the disciple screen from opening to teardown. onShow keeps the jump and starts loading the
 * sheet; build follows once that is there, lays out tabs and buttons, opens the first tab and
 * registers the guide's targets. switchTab replaces the page's content with a new tab. The data
 * behind the tabs lives in DiziDataManager, which outlasts a change of tab and is emptied in
 * dispose.
 */
#include "view/ui/dizi/NowDiziUI.h"

#include "core/GameManager.h"
#include "core/scene/Screens.h"
#include "model/rtools/Lookups.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tab/RTabListPanel.h"
#include "view/game/systemJump/SystemJumpManager.h"
#include "view/guide/GuideManager.h"
#include "view/ui/dizi/InfoXiakeFromDizi.h"
#include "view/ui/dizi/data/DiziDataManager.h"
#include "view/ui/dizi/lineup/TabLineup.h"
#include "view/ui/dizi/role/TabRoleUI.h"
#include "view/ui/dizi/train/TabTrainUI.h"

namespace {

constexpr char kRole[] = "role";
constexpr char kTrain[] = "train";
constexpr char kLineup[] = "lineup";

constexpr std::pair<const char*, int> kTabs[] = {
    {kRole, NowDiziUI::kRoleFeature}, {kTrain, NowDiziUI::kTrainFeature}, {kLineup, NowDiziUI::kRecruitFeature}};
constexpr Point kTabsAt{14, 12};
constexpr int kTabPitch = 156;
constexpr Point kBottomStripAt{0, 610};
// The roster manager and the skill advice stand in the strip right after the shown tabs, and leave the close's corner
// free: the tutorial's "Close the screen" stands there, beside the close.
constexpr double kButtonsY = 11;
constexpr double kButtonPitch = 100;

const std::vector<int> kClosePoints{200206, 200606, 300709, 201911, 202405, 204003, 204012};
const std::vector<int> kTrainPoints{202402, 106202};
const std::vector<int> kClipPoints{300707, 201909, 204011, 204002};

}  // namespace

void NowDiziUI::onShow(const Value& data) {
  // Stored before the load starts, because build reads it to choose the first tab.
  infoJump = InfoSystemJump::fromData(data);
  initUI();
  addImage(kBottomStripAt, "assets/images/img/mrdown.swf");
  loadSheet("assets/images/ui/nowDizi/dizi", [this] { build(); });
}

void NowDiziUI::dispose() {
  BasicUI::dispose();
  // Emptying the cache makes the next opening ask the server again instead of showing the old
  // lists.
  DiziDataManager::getInstance().dispose();
  // This object is a singleton and outlives the screen, so its references are released by hand.
  infoJump.reset();
  tabs_.reset();
  page_.reset();
}

void NowDiziUI::btnCloseClickHandler() { GuideManager::getInstance().done(kClosePoints); }

void NowDiziUI::build() {
  page_ = add<RSprite>(true);
  tabs_ = addAt<RTabListPanel>(kTabsAt, [this](const std::string& type) { switchTab(type); });
  double x = 0;
  for (const auto& [type, feature] : kTabs) {
    tabs_->addStateTab(sheet_, concat("tab_", type), type, x, 0, feature);
    // Only an open feature moves x on: with training closed and the role tab open, the line-up tab
    // gets 156 instead of 312.
    if (RTools::systemModeIsOpen(feature)) x += kTabPitch;
  }
  // So far x was relative to the tab panel, while the buttons are placed on the screen itself.
  // Three open tabs give 3 * 156 + 14 = 482 for the first button.
  x += kTabsAt.x;
  if (RTools::systemModeIsOpen(kRecruitFeature)) {
    addAt<PBmpButton>({x, kButtonsY}, sheet_, "侠客管理",
                      [] { Screens::open(GameManager::XIAKE_MANAGER, InfoXiakeFromDizi::toData()); });
    x += kButtonPitch;
  }
  addAt<PBmpButton>({x, kButtonsY}, sheet_, "skill_tui_", [] {
    Screens::closePanel();
    openSkillAdvice();
  });
  raiseButtons();

  // Training comes first only if the jump asks for "xunlian" and the feature's level isn't zero;
  // otherwise the screen starts on the role tab.
  const bool toTraining = infoJump && infoJump->word(1) == "xunlian" && SystemJumpManager::level(kTrainFeature);
  switchTab(toTraining ? kTrain : kRole);
  // Comes after the tabs are made, as one of the targets is the training tab itself.
  registerGuideTargets();
}

void NowDiziUI::registerGuideTargets() {
  std::vector<InfoGuideSingleData> targets;
  const auto offer = [&](const std::vector<int>& points, Weak<DisplayObject> object, Point tip, GuideDirection way) {
    for (const int point : points) targets.push_back({object, point / 100, point, tip, way});
  };
  offer(kClosePoints, btn_close, {0, 38}, GuideDirection::Right);
  // Below the training tab, over the figure: beside it stand the next tab and the frame's buttons.
  offer(kTrainPoints, tabs_->getTab(kTrain), {75, 52}, GuideDirection::Up);
  offer(kClipPoints, nullptr, {}, GuideDirection::None);
  GuideManager::getInstance().registerTargets(*this, targets);
}

void NowDiziUI::switchTab(const std::string& type) {
  tabs_->selectTabType(type);
  // The old tab is discarded before the new one is made, so what a tab keeps in its own fields is
  // lost on a switch.
  page_->discardChildren();
  if (type == kRole) {
    page_->add<TabRoleUI>();
  } else if (type == kTrain) {
    // Reached by a jump straight to training as well as by a click, so either completes these
    // steps.
    GuideManager::getInstance().done(kTrainPoints);
    page_->add<TabTrainUI>();
  } else {
    page_->add<TabLineup>();
  }
}
