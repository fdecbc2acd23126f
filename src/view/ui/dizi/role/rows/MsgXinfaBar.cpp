#include "view/ui/dizi/role/rows/MsgXinfaBar.h"

#include "core/ColorManager.h"
#include "core/Lan.h"
#include "ui/icon/ItemXinfaTbBox.h"
#include "view/ui/dizi/DiziLook.h"

namespace {
constexpr int kLevelText = 21069;
constexpr double kTagFromText = 76;  // The inner art's tag, beside the level.
constexpr double kTagGap = 4;
}  // namespace

MsgXinfaBar::MsgXinfaBar(const Backgrounds& backgrounds, Handler onButton) : MsgBar(backgrounds, std::move(onButton)) {
  icon_ = addAt<ItemXinfaTbBox>(kIconAt);
  icon_->openTips();
  // A longer level is set smaller to end short of the tag.
  level_ = addLabel({kTextLeft, 58}, "",
                    {.color = ColorManager::TXT_COLOR_BLACK, .size = 20, .width = kTagFromText - kTagGap});
  addPicture({kTextLeft + kTagFromText, 60}, diziSheet(), "role/msg/tuijian");
}

void MsgXinfaBar::fill(const SlotItem& item, const SlotChoices&) {
  const Ref<XinfaTb> row = item.xinfa->maxTb;
  icon_->updateTb(row);
  showName(row->type_name, ColorManager::HTML_COLOR_PINK);
  level_->setHtml(Lan::t(kLevelText, row->xinfa_level));
}
