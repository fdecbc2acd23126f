/*
 * Shows a centred row of boxes from which the player chooses whose pieces are listed. A click on a
 * disciple or on the unworn box writes infoSelectNpc and sends EVENT_SELECT_NPC; the others' box
 * opens GemNpcListPanel, whose pick does the same. The lighting of the boxes hangs on that event
 * alone, so it follows either way of choosing. The boxes are built once from npcLineupList, which
 * must be grouped by then.
 */
#include "view/ui/gem/add/SelectNpcPanel.h"

#include "core/rtools/Colors.h"
#include "platform/data/Strings.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/BasicUI.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/add/GemAddPanel.h"
#include "view/ui/gem/add/GemNpcListPanel.h"
#include "view/ui/gem/add/InfoGemAddManager.h"

namespace {

constexpr Size kBox{170, 90};
constexpr double kRowY = 10;

}  // namespace

// One box: a disciple of the line-up, the disciples outside it, or the pieces that nobody wears.
class NpcSelectBox : public RUIComponent {
 public:
  enum Kind { kLineup = 1, kOthers = 2, kUnworn = 3 };

  // Only a kLineup box reads info, so the other two kinds may be given null.
  NpcSelectBox(Kind kind, Ref<InfoGemNpc> info) : kind(kind), info(std::move(info)) {
    const auto& sheet = gemSheet();
    addPicture({0, 0}, sheet, "add/bg_npc_box_1");
    highlight_ = addPicture({0, 0}, sheet, "add/bg_npc_box_2");
    highlight_->setVisible(false);
    if (kind == kLineup) {
      addLabel({8, 14}, this->info->user_npc_name,
               {.color = RTools::getTipsTFColor(this->info->colors),
                .size = 20,
                .width = kBox.width - 16,
                .align = TextAlign::Center});
      addPicture({48, 52}, sheet, "add/img_lv");
      const auto level = addAt<CBmpNumEasy>({82, 52}, this->info->level);
      level->setScale(0.8);
    } else {
      addPicture({10, 10}, sheet, kind == kOthers ? "add/img_no_lineup" : "add/img_no_use");
    }
  }

  // The chosen disciple, or the chosen bag, shows already and takes no tap; the others' box always opens their list.
  void setHighlight(bool on) {
    highlight_->setVisible(on);
    setMouseEvent(!on || kind == kOthers, InputOff::kChosen);
  }

  const Kind kind;
  const Ref<InfoGemNpc> info;

 private:
  Ref<DisplayObject> highlight_;
};

SelectNpcPanel::SelectNpcPanel() {
  InfoGemAddManager& data = gemAddData();
  addPicture({0, 0}, gemSheet(), "add/bg_top_npc");
  for (const auto& npc : data.infoPanel->npcLineupList)
    boxes_.push_back(make<NpcSelectBox>(NpcSelectBox::kLineup, npc));
  boxes_.push_back(make<NpcSelectBox>(NpcSelectBox::kOthers, nullptr));
  boxes_.push_back(make<NpcSelectBox>(NpcSelectBox::kUnworn, nullptr));
  // All boxes but the last count with their pitch, and the last with its own width.
  const double width = kPitch * (std::ssize(boxes_) - 1) + kBox.width;
  // The row is centred on BasicUI::size; taking off x() turns that place into one within this
  // panel.
  const double left = (BasicUI::size.width - width) / 2 - x();
  for (int index = 0; const auto& box : boxes_) {
    addChild(box, {left + kPitch * index++, kRowY});
    listen(*box, Mouse::kClick, [box] {
      InfoGemAddManager& data = gemAddData();
      // The choice stays as it is until a disciple is picked from the list, so closing the list
      // without a pick changes nothing.
      if (box->kind == NpcSelectBox::kOthers) {
        GemNpcListPanel::open([](Ref<InfoGemNpc> npc) {
          gemAddData().infoSelectNpc = std::move(npc);
          gemAddData().sendEvent(InfoGemAddManager::EVENT_SELECT_NPC);
        });
        return;
      }
      // The unworn box carries a null info, and a null infoSelectNpc stands for the pieces that
      // nobody wears.
      data.infoSelectNpc = box->info;
      data.sendEvent(InfoGemAddManager::EVENT_SELECT_NPC);
    });
  }
  // Listening starts before the first event is sent below, or the opening choice would light no
  // box.
  listen(data, InfoGemAddManager::EVENT_SELECT_NPC, [this] { highlight(); });
  // With nobody in the line-up the choice is null, which lights the unworn box.
  data.infoSelectNpc = data.infoPanel->npcLineupList.empty() ? nullptr : data.infoPanel->npcLineupList.front();
  data.sendEvent(InfoGemAddManager::EVENT_SELECT_NPC);
}

void SelectNpcPanel::highlight() {
  const Ref<InfoGemNpc>& chosen = gemAddData().infoSelectNpc;
  for (const auto& box : boxes_) {
    // Line-up boxes compare by object, which works because they hold the same references as
    // npcLineupList. A null choice lights only the unworn box, and a disciple whose position is
    // not above 0 only the others' box.
    const bool lit = box->kind == NpcSelectBox::kLineup   ? chosen == box->info
                     : box->kind == NpcSelectBox::kUnworn ? !chosen
                                                          : chosen && !chosen->inLineup();
    box->setHighlight(lit);
  }
}
