/*
 * Lists the bag's beasts in a paged grid, keeps the player's picks and sends them to the server.
 * One Selection is shared between this alert and the cells, and describe renews the note on free
 * places when a cell reports a change. Entries are sorted for display but keep their index in the
 * bag's list, since picks are stored and sent as those indexes. assign asks first, then sends, and
 * on success shows the awards and closes the dialog.
 */
#include "view/scene/animalvalley/flip/AutoCaptureAlert.h"

#include <algorithm>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "model/drop/DropRecord.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/pet/PetTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/alert/RAlert.h"
#include "ui/award/CAwardShow.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapShape.h"
#include "ui/grid9/PGrid9Panel.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/message/RCircleLoading.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/animalvalley/flip/ItemAnimalPacket.h"

namespace {

constexpr int kWidth = 875, kHeight = 610;
constexpr uint32_t kDescription = 35102, kAssignQuestion = 35106, kAssigned = 35103;
constexpr double kNoteHeight = 64;
constexpr Size kCell{240, 200};
// The grid fills the frame but for its borders, and its page text is set small enough to stand between the cells' foot
// and the frame's lower edge, above the description.
constexpr double kGridY = 90, kPageTextSize = 20;
constexpr uint32_t kPageTextColor = 0xFFF1D4;

}  // namespace

bool AutoCaptureAlert::Selection::isChosen(int index) const { return std::ranges::find(chosen, index) != chosen.end(); }

bool AutoCaptureAlert::Selection::toggle(int index) {
  if (isChosen(index)) {
    // Comes before the check on free places, so a pick can be taken back when none are left.
    std::erase(chosen, index);
    return true;
  }
  // With an allowance of 2 and two chosen, a third is refused; an allowance below zero refuses
  // from the start.
  if (left() <= 0) return false;
  chosen.push_back(index);
  return true;
}

std::string AutoCaptureAlert::Selection::sent() const {
  std::string text;
  // Picks 4, 0 and 7 become "4,0,7", in the order picked; no picks give an empty text.
  for (const int index : chosen) text += (text.empty() ? "" : ",") + std::to_string(index);
  return text;
}

std::vector<AutoCaptureAlert::Entry> AutoCaptureAlert::entries(const Value& bag) {
  std::vector<Entry> list;
  int index = 0;
  for (const Value& id : bag["pet_ids"]) {
    Entry entry{.index = index++, .petId = id.toInt(), .pet = TbResourceManager::getTb<PetTb>(id.toInt())};
    // A pet missing from the table gets 0, and so sorts ahead of positions from 1 up.
    entry.position = entry.pet ? entry.pet->pet_position : 0;
    list.push_back(entry);
  }
  // Stable, so beasts of one position keep the bag's order: positions 3, 1, 1 come out as indexes
  // 1, 2, 0.
  std::ranges::stable_sort(list, {}, &Entry::position);
  return list;
}

Ref<AutoCaptureAlert> AutoCaptureAlert::open(const Value& bag) {
  // The constructor reads the sheet unchecked, so nothing may be made without it.
  if (!AnimalValleyScene::getInstance().bigImages()) return nullptr;
  return make<AutoCaptureAlert>(bag);
}

AutoCaptureAlert::AutoCaptureAlert(const Value& bag) : RSprite(true), bag_(bag) {
  // A total of 50 with 47 held leaves 3 to pick.
  selection_->allowance = bag["total_num"].toInt() - bag["now_num"].toInt();
  const auto& sheet = AnimalValleyScene::getInstance().bigImages();
  addAt<PGrid9Panel>({30, 80}, 815, 452, "img_guid9_7");
  const auto countLabel = addPicture({40, 40}, sheet, "autoCapture/数量字");
  addLabel({countLabel->x() + countLabel->width() + 5, 42},
           concat("<font color='#E60000'>", bag["pet_ids"].size(), "</font>/20"),
           {.color = 0x530E06, .size = 26, .bold = true});
  // The frame is drawn to cell size once, and its bitmap serves all the cells.
  const auto backdrop = make<GridBitmapShape>(sheet->getBitmapData("autoCapture/img_guid9_63"), kCell, 30);
  const auto cellPicture = backdrop->bitmapData();
  // The cell factory holds its own references to the picture and the selection, so it needs
  // nothing from this alert. Three columns by two rows make the six of a page.
  const auto grid = addAt<RPageMovePanel<ItemAnimalPacket>>(
      {55, kGridY}, PageLayout{3, 2, {260, 210}, {765, 410}},
      [cellPicture, selection = selection_] { return make<ItemAnimalPacket>(cellPicture, selection); });
  grid->autoComple = true;
  grid->openPageText(true, -13);
  grid->txtPage()->setFontSize(kPageTextSize);
  grid->txtPage()->setColor(kPageTextColor);  // On the frame's dark border.
  grid->onTap = [](ItemAnimalPacket& cell) { cell.toggle(); };
  grid->setData(entries(bag));
  listen(grid, ItemAnimalPacket::EVENT_PET_SELECT, [this] { describe(); });
  addImage({40, 538}, "assets/images/img/youhua/exclamation.png");
  // Two lines above the dialog's foot: a longer note is set smaller to them.
  description_ =
      addLabel({75, 536}, "", {.color = 0x530E06, .size = 22, .width = 610, .wrap = true, .height = kNoteHeight});
  addAt<PBmpButton>({700, 535}, sheet, "autoCapture/分派宠兽", [this] { assign(); });
  // Fills the note before any pick, when the places left equal the allowance.
  describe();
  // Made without opening, so that the title and the resting place are set before autoShow brings
  // it up.
  const auto dialog = PAlertPanel::showMyPanel("autoCaptureAnimalAlert", this, kWidth, kHeight, {.open = false});
  dialog->setTitle(sheet->getNewBitmap("autoCapture/捕兽包裹标题"));
  AnimalValleyScene::getInstance().restBelowTitle(dialog);
  dialog->autoShow();
  dialog_ = dialog;
}

void AutoCaptureAlert::describe() {
  // dispose drops the label, so a late selection event changes nothing.
  if (!description_) return;
  description_->setHtml(
      Lan::t(kDescription, "#006600", "#006600", "#E60000", selection_->left(), "#005A8D", "#005A8D"));
}

void AutoCaptureAlert::assign() {
  // dispose empties the bag, which stops a late tap here.
  if (bag_.isNull()) return;
  RAlert::confirm(Lan::t(kAssignQuestion), guard([this] {
                    RCircleLoading::show();
                    // The picks are read only after the player agrees. The success handler holds
                    // the dialog weakly and not this alert, so the awards are still shown if the
                    // alert has gone before the answer comes.
                    PHPServer::getInstance().sendData(SERVICE_ASSIGN, {playerId(), selection_->sent()},
                                                      {.success =
                                                           [dialog = dialog_](const Value& content) {
                                                             // The loading ring has to go on either outcome: here
                                                             // on success, and through noticeError on failure.
                                                             RCircleLoading::close();
                                                             CAwardShow::show(DropList(content["free_back"]),
                                                                              {.txt = Lan::t(kAssigned)});
                                                             if (const auto open = dialog.lock()) open->forceClose();
                                                           },
                                                       .noticeError = RCircleLoading::close});
                  }));
}

void AutoCaptureAlert::dispose() {
  RSprite::dispose();
  description_ = nullptr;
  bag_ = Value();
}
