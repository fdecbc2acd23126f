/*
 * Opens the sign-in dialog in stages: the sheet of pictures loads first, then the server is asked
 * for the state, and the panels are added once that answer has filled info_. Panels read the sheet
 * and info_ back through the singleton. A chest's claim changes info_ when its answer comes, and
 * EVENT_UPDATE then has the progress panel redraw from it.
 */
#include "view/ui/newSign/NewSignUI.h"

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/alert/HelpAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/newSign/CuxiaoPanel.h"
#include "view/ui/newSign/FanpaiPanel.h"
#include "view/ui/newSign/PaiProgressPanel.h"

namespace {

constexpr Point kTitleAt{480, 40};
constexpr Point kStripAt{0, 560};
constexpr Point kDiscountAt{30, 80};
constexpr Point kCardsAt{280, 80};
constexpr Point kProgressAt{40, 450};
constexpr uint32_t kPreview = 28004, kClaimed = 28005;

}  // namespace

void NewSignUI::onShow(const Value&) {
  initUI();
  setOpenHelp(true, [] { make<HelpAlert>("assets/images/ui/newSign/help", 695, 455, 0, 70); });
  loadSheet("assets/images/ui/newSign/signUI", [this] { build(); });
}

void NewSignUI::build() {
  addPicture({}, sheet_, "title_ui")->centerOn(kTitleAt);
  addPicture(kStripAt, sheet_, "下黑条");
  raiseButtons();
  RCircleLoading::send(
      SERVICE_SIGN_SHOW, {playerId()},
      {.success = guard([this](const std::string& command, const Value& content) { callBack(command, content); })});
}

void NewSignUI::callBack(const std::string& command, const Value& content) {
  // A second answer is dropped while info_ is set, or the panels would be added twice.
  if (command != SERVICE_SIGN_SHOW || !sheet_ || info_) return;
  // Must come before the panels: PaiProgressPanel dereferences info() while it is being
  // constructed.
  info_.emplace(content);
  addAt<CuxiaoPanel>(kDiscountAt);
  addAt<FanpaiPanel>(kCardsAt);
  addAt<PaiProgressPanel>(kProgressAt);
  raiseButtons();
}

void NewSignUI::showComplete() {
  isShowEnd_ = true;
  emit(IS_SHOW_END);
}

void NewSignUI::showBoxAward(const InfoSignBox& box) {
  CAwardShow::show(box.drop, {.isAdd = false, .preview = true, .txt = Lan::t(kPreview)});
}

// The chest and the flag go with their own request.
void NewSignUI::getBoxAward(InfoSignBox& box, bool isFinally) {
  // Copied because the answer comes later, when the box referred to may be gone with info_.
  const int id = box.drop_id;
  RCircleLoading::send(SERVICE_GET_CHEST, {playerId(), id},
                       {.success = [id, isFinally, redraw = guard([this](int id, bool isFinally, int points) {
                                                     if (!info_) return;
                                                     // Searched by id, so the claim doesn't rely on the
                                                     // chest's place in the list.
                                                     for (InfoSignBox& chest : info_->box_drop)
                                                       if (chest.drop_id == id) chest.can_get = InfoSignBox::kClaimed;
                                                     info_->draw_point = points;
                                                     // Before the event, so that the redraw sees the
                                                     // rebuilt list.
                                                     if (isFinally) info_->reInitDropBoxList();
                                                     emit(EVENT_UPDATE);
                                                   })](const Value& content) {
                         CAwardShow::show(DropList(content["drop"]), {.txt = Lan::t(kClaimed)});
                         redraw(id, isFinally, content["draw_point"].toInt());
                       }});
}

void NewSignUI::close() {
  // Cleared before the event, so that its listeners read zero.
  UserDataManager::getInstance().month_reward = 0;
  UserDataManager::getInstance().emit(UserDataManager::EVENT_UPDATE_TIPS);
  BasicUI::close();
}

void NewSignUI::dispose() {
  BasicUI::dispose();
  // Lets callBack accept the next opening's answer, as the singleton is used again.
  info_.reset();
  isShowEnd_ = false;
}
