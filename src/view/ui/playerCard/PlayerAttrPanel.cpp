/*
 * Builds a fixed column of labels and hidden stars once, then refills it for each disciple passed
 * to update. Stars are shown or hidden and texts replaced in place; the trait icon alone is
 * disposed of and made anew. The column acts as one button that opens a help picture.
 */
#include "view/ui/playerCard/PlayerAttrPanel.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/tb/skill/XinjinTb.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/rtools/Icons.h"

namespace {

constexpr Rect kTapArea{0, 0, 192, 362};
constexpr Point kFirstValue{100, 131};
constexpr double kValuePitch = 38;
constexpr double kStarPitch = 28;
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;
constexpr uint32_t kTextMindLevel = 23042;

void openHelp() {
  PAlertPanel::showForcePanel(make<PSwfBitmap>("assets/images/ui/nowDizi/help.png", 24, 52), 827, 490,
                              {.title = "assets/images/img/img_help_title.png", .background = "img_guid9_2"});
}

}  // namespace

PlayerAttrPanel::PlayerAttrPanel(const Ref<CBigImages>& sheet) : RSprite(true) {
  // The children take no input, so a click anywhere on the column reaches the handler on the panel
  // itself.
  setMouseChildren(false, InputOff::kShowOnly);
  // The invisible fill makes the gaps between the labels part of the tap area.
  graphics().fillRect(kTapArea, 0, 0);
  on(Mouse::kClick, openHelp);
  addPicture({148, 4}, sheet, "else/img_help");

  trait_ = addAt<RSprite>({104, 10});
  for (int i = 0; i < InfoDiziNpc::kTopRate; ++i) {
    stars_.push_back(addPicture({6 + i * kStarPitch, 12}, sheet, "star"));
    stars_.back()->setVisible(false);
  }
  mindState_ = addLabel({4, 82}, "", {.color = kInk, .size = 20, .width = 186});
  // The rows start at y 131 and lie 38 apart, so the third value stands at 207.
  for (int i = 0; i < InfoDiziNpc::kAttributes; ++i) {
    values_.push_back(addLabel(kFirstValue + Point(0, i * kValuePitch), "0", {.color = kInk, .size = 22, .width = 92}));
  }
}

void PlayerAttrPanel::update(const InfoDiziNpc& info) {
  trait_->disposeChildren();
  if (info.special_buff_id > 0) trait_->addChild(RTools::getBuffIconByBuffId(info.special_buff_id));
  // A rate of 3 shows the stars at indices 0 to 2; a rate of 0 hides them all.
  for (int i = 0; i < InfoDiziNpc::kTopRate; ++i) stars_[i]->setVisible(i + 1 <= info.rate);

  const auto values = info.attributes();
  for (int i = 0; i < InfoDiziNpc::kAttributes; ++i) values_[i]->setHtml(concat(values[i]));

  const auto& state = info.xinjinTb;
  // A disciple without a mind-state gets an empty text, which also wipes the one shown before.
  mindState_->setHtml(state ? state->name + Lan::t(kTextMindLevel, state->xinjing_level) : "");
}
