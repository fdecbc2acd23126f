/*
 * Builds the column once and rewrites its text from the bound furnace through reBindData, which
 * the training circle also calls after a melt, when the level may have changed.
 */
#include "view/scene/supersuit/ronglu/LfInfo_ronglu.h"

#include "core/Lan.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/data/Strings.h"
#include "ui/text/RTextField.h"
#include "view/scene/supersuit/com/ComSilverGold.h"
#include "view/scene/supersuit/com/VisitInstance.h"
#include "view/scene/supersuit/model/HuoluData.h"

namespace {

constexpr int kFurnaceLevel = 1000005;
constexpr Point kSilverAt{20, 0};
constexpr Point kTipAt{0, 60};
constexpr Point kTextInTip{22, 26};
constexpr double kTextWidth = 255;

}  // namespace

LfInfo_ronglu& LfInfo_ronglu::getInstance() { return visitInstance<LfInfo_ronglu>(); }

void LfInfo_ronglu::init() {
  addAt<ComSilverGold>(kSilverAt, ComSilverGold::kSilver);
  addAt<CImageTextture3D>(kTipAt, _atalas->texture("装备加注/小提示"));
  text_ = addAt<CText3D>(kTipAt + kTextInTip, "",
                         RTextField::label({}, "", {.color = 0x165B9B, .size = 24, .width = kTextWidth, .wrap = true}));
}

void LfInfo_ronglu::reBindData() {
  // A call before a furnace is bound or before init has made the text does nothing.
  if (!_data || !text_) return;
  const int level = _data->furn_tb->level;
  // Colour and level go in as a pair, here the same pair twice.
  text_->setHtmlText(concat(_data->name, Lan::t(kFurnaceLevel, "#E60000", level, "#E60000", level)));
}

void LfInfo_ronglu::dispose() {
  LfInfoBase::dispose();
  // Without the Ref, a late reBindData returns early instead of writing to a disposed text.
  text_.reset();
  forgetInstance(this);
}
