/*
 * Lays out the heads and keeps the marked one in step with the model's current position. Tapping a
 * numbered head only asks the model for that position; the mark moves when EVENT_CHANGE_POSITION
 * arrives, so changes made elsewhere show here too.
 */
#include "view/ui/pet/lineupHead/PetLineupHeadPanel.h"

#include "ui/grid9/GridBitmapShape.h"
#include "ui/sheet/BigImagesManager.h"
#include "view/ui/pet/PetControl.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/pet/data/InfoPetManager.h"
#include "view/ui/pet/lineupHead/LineupHeadBox.h"

namespace {

constexpr double kPitch = 215;
constexpr double kLineupFirstX = 55;
constexpr double kWithOthersFirstX = 55;
constexpr double kHeadsY = 6;

}  // namespace

PetLineupHeadPanel::PetLineupHeadPanel(int type) : RSprite(true) {
  PetUI& window = PetUI::getInstance();
  add<GridBitmapShape>(window.bigImagesManager->getBitmapData("lineupHead/阵位BG"), Size{960, 96}, Padding(0, 120));
  const bool withOthers = type != kLineupOnly;
  const double firstX = withOthers ? kWithOthersFirstX : kLineupFirstX;
  for (int i = 0; i < (withOthers ? 4 : 3); ++i) {
    // Types run 1 to 4 from left to right, while positions run 1, 2, 3 and then 0 for the fourth
    // head.
    const int position = i < 3 ? i + 1 : 0;
    const auto head = addAt<LineupHeadBox>({firstX + kPitch * i, kHeadsY}, i + 1, position);
    // The handler keeps a plain pointer, and heads_ holds the head itself.
    listen(head, LineupHeadBox::SELECT, [this, head = head.get()] { headTapped(*head); });
    heads_.push_back(head);
  }
  listen(window.infoManager, InfoPetManager::EVENT_CHANGE_POSITION, [this] { selectCurrent(); });
  selectCurrent();
}

// If no head has the current position, such as 0 in a row of three, the loop ends without a change
// and the earlier mark stays.
void PetLineupHeadPanel::selectCurrent() {
  const int position = PetUI::getInstance().infoManager->curPosition;
  for (const auto& head : heads_) {
    if (head->position() != position) continue;
    // The head already marked is not switched off first, but setSelect(true) below still restarts
    // its ring.
    if (selected_ && selected_ != head) selected_->setSelect(false);
    selected_ = head;
    head->setSelect(true);
    return;
  }
}

void PetLineupHeadPanel::headTapped(const LineupHeadBox& head) {
  PetUI& window = PetUI::getInstance();
  // Position 0 opens a list of pets instead of becoming the current position from here.
  if (head.position() == 0) return window.control->showNoLineupListPanel();
  window.infoManager->setPositionInfo(head.position());
}
