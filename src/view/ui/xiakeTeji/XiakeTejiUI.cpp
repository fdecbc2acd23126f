/*
 * Shows the list of traits with the player's points, and opens the two dialogs from it. Each
 * dialog is made only when the server has answered, because its content comes from that answer.
 * The screen is built once its sheet has loaded, which may be before or after showComplete, so
 * list_ and revealed_ record how far each side has got.
 */
#include "view/ui/xiakeTeji/XiakeTejiUI.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/alert/HelpAlert.h"
#include "ui/alert/PAlertObject.h"
#include "ui/alert/RAlert.h"
#include "ui/amounts/RUserAssetsTF.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/xiake/HeroParts.h"
#include "view/ui/xiakeTeji/ItemTeji.h"
#include "view/ui/xiakeTeji/SanGongAlert.h"
#include "view/ui/xiakeTeji/TejiLingwuAlert.h"

namespace {

constexpr uint32_t kTextTooFewPoints = 2000034;

constexpr Point kTitleMiddle{480, 42};
constexpr Point kBackgroundAt{20, 134};
constexpr Size kBackground{920, 450};
constexpr Point kHintAt{34, 90};
constexpr Point kBalanceAt{610, 76};
constexpr Point kObtainAt{775, 78};
constexpr Point kListAt{30, 144};
constexpr PageLayout kListLayout{1, 4, {908, 112}, {904, 434}};

}  // namespace

void XiakeTejiUI::onShow(const Value&) {
  initUI();
  setOpenHelp(true, [] { make<HelpAlert>("assets/images/ui/xiakeTeji/help.png"); });
  loadSheet("assets/images/ui/xiakeTeji/1", [this] { build(); });
  // Puts both markers back to their starting state. Otherwise a later showing would take the old
  // list for a new one, or start the slide too early.
  onDispose([this] {
    PAlertObject::manager().clearAll();
    list_ = nullptr;
    revealed_ = false;
  });
}

void XiakeTejiUI::showComplete() {
  // Whichever comes second, this or build, starts the slide: here if the list exists, otherwise at
  // the end of build.
  revealed_ = true;
  if (list_) list_->slip();
}

void XiakeTejiUI::build() {
  const auto title = addPicture({}, sheet_, "title");
  title->centerOn(kTitleMiddle);
  // A trait's success notice stood over the window's name; below it, over the list's hint.
  PAlertObject::keepTitlesClearOf(*title);
  addAt<GridBitmapShape>(kBackgroundAt, sheet_->getBitmapData("bg_panel"), kBackground);
  PAlertObject::keepTitlesClearOf(*addPicture(kHintAt, sheet_, "hint_list"));
  addAt<RUserAssetsTF>(kBalanceAt, UserDataManager::TYPE_TEJIDIAN, HeroParts::kInk);
  addAt<PBmpButton>(kObtainAt, sheet_, "btn_obtain", [this] { askToDisperse(); });

  // Stretched once here and shared by the rows, as the factory below captures the reference.
  const auto rowBackground = RTools::getGrid9BitmapData(sheet_->getBitmapData("bg_item"), ItemTeji::kSize.width,
                                                        ItemTeji::kSize.height, Padding(20));
  const auto list = addAt<RPageMovePanel<ItemTeji>>(kListAt, kListLayout,
                                                    [=, this] { return make<ItemTeji>(sheet_, rowBackground); });
  list->openPageText(true);
  list->setData(TraitRow::all());
  // The event starts at a row inside the list, so the list listens in the capture phase, which
  // passes through it on the way down to the row.
  listen(list, ItemTeji::kComprehend, [this](const TraitRow& trait) { askToComprehend(trait); }, {.capture = true});
  // Assigned only after the list has its data and listener, so showComplete can't reach a
  // half-made one.
  list_ = list;
  if (revealed_) list->slip();
}

void XiakeTejiUI::askToComprehend(const TraitRow& trait) {
  // Checked before the request, to spare a call that couldn't lead to a purchase. Exactly enough
  // passes: 50 points allow a cost of 50.
  if (trait.costPoint > UserDataManager::getInstance().tejidian) return RAlert::floatMsg(Lan::t(kTextTooFewPoints));
  const auto open = [this](const Value& content) { make<TejiLingwuAlert>(sheet_, TraitOffer(content)); };
  RCircleLoading::send("RecruitService.lingwuInfo", {playerId(), trait.id}, {.success = guard(open)});
}

// Needs no check of points, as a dispersal brings them in; the mode counts and entries come with
// the answer.
void XiakeTejiUI::askToDisperse() {
  const auto open = [this](const Value& content) { make<SanGongAlert>(sheet_, content); };
  RCircleLoading::send("RecruitService.getGraspInfo", {playerId()}, {.success = guard(open)});
}
