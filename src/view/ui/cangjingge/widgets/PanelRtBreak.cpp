/*
 * Shows one needed item under a title and works out how tall the result is. The constructor
 * creates empty fields, update fills them from the item's table row, and the owner can then read
 * the height from hh.
 */
#include "view/ui/cangjingge/widgets/PanelRtBreak.h"

#include "core/rtools/Colors.h"
#include "model/rtools/Markup.h"
#include "model/skill/InfoSkillLevelUp.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"

namespace {

constexpr double kBaseHeight = 110;
constexpr Point kIconAt{10, 50};
constexpr Point kNameAt{110, 54};
constexpr double kNameWidth = 200;
constexpr Point kRedAt{110, 84};
constexpr Point kDescriptionAt{10, 146};
constexpr double kDescriptionWidth = 260;
constexpr uint32_t kTextColor = 0x5A2A0A;

}  // namespace

PanelRtBreak::PanelRtBreak(ICultivationImages* host) : RSprite(true) {
  ICultivationImages& images = host ? *host : pavilionImages();
  title_ = addChild(images.getB("cangJingge/bg/break_title", 0, 0));
  icon_ = addAt<ItemMatterTbBox>(kIconAt, nullptr, 0, 0, 1, true);
  name_ = addLabel(kNameAt, "", {.color = kTextColor, .size = 22, .bold = true, .width = kNameWidth, .wrap = true});
  red_ = addLabel(kRedAt, "", {.color = 0xE60000, .size = 18});
  description_ =
      addLabel(kDescriptionAt, "", {.color = kTextColor, .size = 18, .width = kDescriptionWidth, .wrap = true});
}

void PanelRtBreak::update(const InfoSkillLevelUp* information) {
  if (!information || !information->hasNeedMatter) return;
  if (information->needsMatter()) {
    // The item is looked up before anything is changed, so an unknown one leaves the earlier
    // content and height in place.
    const auto item = getTb<MatterTb>(information->needMatterId());
    if (!item) return;
    icon_->updateTb(item);
    icon_->setClickFunction([this] { icon_->openTips(); });
    name_->setHtml(
        concat("<font color='", RTools::getHTMLColor(item->colors), "'>", escapeHtml(item->name()), "</font>"));
    red_->setHtml("");
    description_->setHtml(RTools::changeToHtmlTxt(item->description()));
  }
  // Summed after the texts are set, because wrapping decides their height. A title of 30, a red
  // line of 20 and a description of 60 give 110 + 20 + 60 + 30 = 220.
  hh = kBaseHeight + red_->textHeight() + description_->textHeight() + title_->height();
}

void PanelRtBreak::dispose() {
  RSprite::dispose();
  title_.reset();
  icon_.reset();
  name_.reset();
  red_.reset();
  description_.reset();
  // Back to 0, so that no height outlives the content it was measured from.
  hh = 0;
}
