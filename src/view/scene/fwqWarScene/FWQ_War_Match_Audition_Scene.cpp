/*
 * Sets the preliminary round's panel between a title and a row of buttons and passes each reply on
 * to it. onShow() builds the screen and ends in update(), which later replies can use without
 * building anew. Reports of earlier turns take a second path: updataMore() keeps them by turn
 * number and gives them to the report window if it is open. That store lasts until the next
 * update().
 */
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Scene.h"

#include "core/GameManager.h"
#include "core/StageArea.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/fwqWarScene/FWQ_War_Match_Audition_Panel.h"
#include "view/scene/fwqWarScene/FWQ_War_More_War_Information_Panel.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/fwqWarScene/FWQwarScene3D.h"
#include "view/scene/fwqWarScene/TitleWithGroup.h"
#include "view/scene/fwqWarScene/chat/ServerWarChatUI.h"

namespace {

constexpr Size kPanelSize{945, 390};
constexpr double kButtonsUp = 84;

FWQwarScene& hub() { return FWQwarScene::getInstance(); }

}  // namespace

// Fills a list up to max entries with the number 1: two fights and a max of 5 give three such
// fillers. A longer list stays whole, and a value that is no list counts as empty.
Value FWQ_War_Match_Audition_Scene::checkArr(Value list, int max) {
  if (!list.isList()) list = Value::list();
  while (static_cast<int>(list.size()) < max) list.push(1);
  return list;
}

void FWQ_War_Match_Audition_Scene::onShow(const Value& reply) {
  const Ref<CBigImages>& sheet = hub()._bigImages;
  view_ =
      addAt<RSprite>({-static_cast<double>(GameManager::offsetX), -static_cast<double>(GameManager::offsetY)}, true);
  const Size shown = StageArea::shown();
  addTitleWithGroup(*view_, sheet, "title_2", hub().panrGroupID);
  view_->add<PSwfLoaderButton>("assets/images/button/button_back_up.swf", "assets/images/button/button_back_down.swf",
                               "", shown.width - 110, 10, [] { hub().initWarLsitSever(); });
  // Centred and then moved down by 20: a shown area of 1136 by 640 puts the panel at 95, 145.
  panel_ = view_->addAt<FWQ_War_Match_Audition_Panel>(
      {std::floor((shown.width - kPanelSize.width) / 2), std::floor((shown.height - kPanelSize.height) / 2) + 20});
  panel_->initPanel(sheet);
  myBtn_ = view_->addAt<PBmpButton>({shown.width - 320, shown.height - kButtonsUp}, sheet, "my_Btn_Value_",
                                    [] { hub().sendMyWarInforMation(1); });
  moreBtn_ = view_->addAt<PBmpButton>({shown.width - 160, shown.height - kButtonsUp}, sheet, "mort_Btn_Value_", [this] {
    // The window's callback clears the link to it, so that updataMore() no longer finds a window
    // to fill.
    fWQ_War_More_War_Information_Panel = make<FWQ_War_More_War_Information_Panel>(
        hub().data, guard([this] { fWQ_War_More_War_Information_Panel = nullptr; }));
  });
  hub().changeBgHandler(FWQwarScene3D::kFightsBg);
  view_->addAt<PBmpButton>({16, shown.height - kButtonsUp}, sheet, "chatBtn_",
                           [] { ServerWarChatUI::getInstance().show(); });
  // Last, because it needs the panel and both report buttons.
  update(reply);
}

void FWQ_War_Match_Audition_Scene::update(const Value& reply) {
  // The kept reports belong to the state before this reply. They are dropped even when the screen
  // is not built and the rest is skipped.
  warInformationDic.reset();
  if (!panel_) return;
  panel_->data(reply);
  const Value& fights = reply["all_event"];
  // Decided here: a turn that brings fights gives the report buttons back.
  const bool any = fights.isContainer() && fights.size() > 0;
  myBtn_->setEnabled(any);
  moreBtn_->setEnabled(any);
}

// Returns the turn's fights for the caller to use, or an empty list when the open window has
// already taken them.
Value FWQ_War_Match_Audition_Scene::updataMore(const Value& reply) {
  if (!warInformationDic) warInformationDic.emplace();
  const int turn = reply["old_num"].toInt();
  // The first reply for a turn is kept and a repeated one is ignored, until update() empties the
  // store.
  if (!warInformationDic->contains(turn)) (*warInformationDic)[turn] = reply["all_event"];
  const Value stored = warInformationDic->at(turn);
  if (const auto window = fWQ_War_More_War_Information_Panel.lock()) {
    window->setRows(checkArr(stored));
    return Value::list();
  }
  return stored;
}

void FWQ_War_Match_Audition_Scene::dispose() {
  // The window is closed before the scene's own parts go, as its callback belongs to this scene.
  if (const auto window = fWQ_War_More_War_Information_Panel.lock()) window->closeWindow();
  fWQ_War_More_War_Information_Panel = nullptr;
  BasicScene::dispose();
  warInformationDic.reset();
  view_ = nullptr;
  panel_ = nullptr;
  myBtn_ = moreBtn_ = nullptr;
}
