#include "view/ui/alliance/AlertCreateAlliance.h"

#include "core/Lan.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/sheet/CBigImages.h"
#include "ui/text/PInputText.h"

namespace {

constexpr int kNameRuleText = 31051;
constexpr int kLongestNameShown = 6;
constexpr int kCostText = 31000;

}  // namespace

AlertCreateAlliance::AlertCreateAlliance(Ref<CBigImages> sheet, int cost,
                                         std::function<void(const std::string& name)> onSureCreate)
    : RSprite(true) {
  addImage({40, 80}, "assets/images/ui/alliance/list/img_info");
  const auto frame = addPicture({480, 150}, sheet, "create/bg_input");
  input_ = add<PInputText>(frame->x() + 20, frame->y() + 14, 0x530E06, 34);
  input_->setWH(285, 60);
  // As long as the line beneath says, in wide characters, and no longer: the field took 17 and Found then spoke of
  // gold. A letter counts as half of one, as the field says once it stops.
  input_->setMaxLength(kLongestNameShown);
  addLabel({480, 240}, Lan::t(kNameRuleText, kLongestNameShown),
           {.color = 0x005A8D, .size = 22, .width = 360, .wrap = true});
  addAt<PBmpButton>({560, 330}, sheet, "create/btn_create", [this, onSureCreate] { onSureCreate(input_->text()); });
  const auto costLine = addLabel({500, 430}, Lan::t(kCostText), {.color = 0xE60000, .size = 24});
  const auto gold = addPicture({costLine->bounds().right() + 8, 426}, sheet, "icon_gold_small");
  if (cost != 0) addAt<CBmpNumEasy>({gold->bounds().right() + 8, 430}, cost, 1);
}
