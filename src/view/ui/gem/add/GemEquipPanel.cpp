#include "view/ui/gem/add/GemEquipPanel.h"

#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/add/GemAddPanel.h"
#include "view/ui/gem/add/InfoGemAddManager.h"

namespace {

// Three rows of pieces with their names, and the page text under them, within the 450-high panel.
constexpr Size kCell{116, 116};
constexpr Point kGrid{10, 50};
constexpr double kPageTextOffset = -4;
constexpr int kGlowFromGrade = 8;
// The icon, the frame that marks the chosen piece about it and the name below, within the cell's height: a frame at
// its picture's 96 pixels lay over the foot of the name in the cell above.
constexpr Point kIconAt{14, 4};
constexpr double kIconSize = 80;
constexpr double kFrameSize = 88;
constexpr double kFramePicture = 96;
constexpr double kNameY = kIconAt.y + kIconSize + 4;

}  // namespace

// One piece: its icon with set mark and grade, and its name.
class GemEquipIcon : public BasicPageRender<Ref<InfoEquip>> {
 public:
  void setSelected(bool selected) {
    selected_ = selected;
    if (frame_) frame_->setVisible(selected);
    takeTapsWhileFree();
  }

 protected:
  void render() override {
    disposeChildren();
    frame_ = nullptr;
    setAlpha(isNull() ? 0.6 : 1);
    takeTapsWhileFree();
    if (isNull()) {
      addPicture({12, 2}, gemSheet(), "bg_icon");
      return;
    }
    const InfoEquip& piece = *data();
    const auto icon = addAt<ItemMatterTbBox>(kIconAt, piece.matterTb);
    icon->setTaozhuangVisible(true);
    icon->setTaozhuangIcon(piece.suffix);
    icon->setDuanVisible(true);
    icon->setDuan(piece.duan);
    if (piece.duan > kGlowFromGrade) icon->playMC();
    if (ConfigManager::areaLan != kAreaVietnam) {
      addLabel({0, kNameY}, RTools::textAddColor(piece.name, RTools::getHTMLColor(piece.colors)),
               {.size = 18, .width = kCell.width - 6, .align = TextAlign::Center});
    }
    // Within the cell's top and clear of its own name, which the frame's picture at its size is not.
    constexpr double kFrameRim = (kFrameSize - kIconSize) / 2;
    frame_ = addPicture({kIconAt.x - kFrameRim, kIconAt.y - kFrameRim}, gemSheet(), "add/item_select");
    frame_->setScale(kFrameSize / kFramePicture);
    frame_->setVisible(selected_);
  }

 private:
  // The chosen piece and an empty cell take no tap, which would change nothing; a press on them still turns the page.
  void takeTapsWhileFree() {
    if (isNull()) return setMouseEvent(false, InputOff::kEmpty);
    setMouseEvent(!selected_, InputOff::kChosen);
  }

  Ref<DisplayObject> frame_;
  bool selected_ = false;
};

GemEquipPanel::GemEquipPanel() {
  const auto& sheet = gemSheet();
  addPicture({0, 0}, sheet, "add/bg_equip_panel");
  name_ = addLabel({0, 14}, "", {.size = 26, .width = 250, .align = TextAlign::Center});
  bagHeading_ = addPicture({25, 12}, sheet, "add/img_no_use_2");
  bagHeading_->setVisible(false);
  grid_ = addAt<RPageMovePanel<GemEquipIcon>>(kGrid, PageLayout{2, 3, kCell, {kCell.width * 2, kCell.height * 3}});
  grid_->autoComple = true;
  grid_->openPageText(true, kPageTextOffset);
  grid_->onTap = [this](GemEquipIcon& cell) { choose(cell); };
  listen(gemAddData(), InfoGemAddManager::EVENT_SELECT_NPC, [this] { showNpc(); });
  if (gemAddData().infoSelectNpc) showNpc();
}

void GemEquipPanel::showNpc() {
  InfoGemAddManager& data = gemAddData();
  const Ref<InfoGemNpc>& npc = data.infoSelectNpc;
  name_->setVisible(npc != nullptr);
  bagHeading_->setVisible(!npc);
  if (npc) name_->setHtml(RTools::textAddColor(npc->user_npc_name, RTools::getHTMLColor(npc->colors)));
  const auto& pieces = npc ? data.infoPanel->equipUseList[npc->user_npc_id] : data.infoPanel->equipNoList;
  grid_->setData(pieces);
  selected_ = nullptr;
  data.infoSelectEquip = nullptr;
  if (const auto first = grid_->findBox([](const GemEquipIcon& cell) { return !cell.isNull(); })) {
    first->setSelected(true);
    selected_ = first;
    data.infoSelectEquip = first->data();
  }
  data.sendEvent(InfoGemAddManager::EVENT_SELECT_EQUIP);
}

void GemEquipPanel::choose(GemEquipIcon& cell) {
  const Ref<GemEquipIcon> before = selected_.lock();
  if (before.get() == &cell) return;
  if (before) before->setSelected(false);
  cell.setSelected(true);
  selected_ = Ref<GemEquipIcon>(&cell);
  gemAddData().infoSelectEquip = cell.data();
  gemAddData().sendEvent(InfoGemAddManager::EVENT_SELECT_EQUIP);
}
