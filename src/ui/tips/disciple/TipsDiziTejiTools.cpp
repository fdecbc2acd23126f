/*
 * Looks up a buff's row and builds one block from it: the icon, the name beside it and the
 * description below. Without a row the block holds a single text. Callers stack the finished block
 * like any other object.
 */
#include "ui/tips/disciple/TipsDiziTejiTools.h"

#include "core/Lan.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "ui/base/RFilter.h"
#include "ui/loaders/CImageCache.h"
#include "ui/tips/RTipsData.h"
#include "ui/tips/TipsElementsTools.h"

namespace {

constexpr uint32_t kNone = 1236, kNotInForce = 1250;
constexpr Point kIconAt{0, 2};
// The name starts 30 in, beside the icon, which leaves it 380 - 30 = 350 of the column.
constexpr Point kNameAt{30, 0};
// A longer name, marked as not in force, is set smaller to end where the description's lines do.
constexpr double kNameRoom = TipsElementsTools::ELEMENTS_WIDTH - kNameAt.x;

}  // namespace

Ref<RSprite> TipsDiziTejiTools::getBuff(int buffId, bool open) {
  const auto block = make<RSprite>();
  const auto buff = getTb<BuffTb>(buffId);
  if (!buff) {
    block->addChild(TipsElementsTools::getWhiteTxt(Lan::t(kNone)));
    return block;
  }
  const auto icon = block->addAt<CImageCache>(kIconAt, getBuffIconURL(buff->icon_id));
  if (!open) icon->setFilter(RFilter::COLOR_MATRIX_BW);
  const auto name = block->addLabel(kNameAt, open ? buff->name() : concat(buff->name(), " ", Lan::t(kNotInForce)),
                                    {.color = RTipsData::COLOR_TXT_WHITE, .width = kNameRoom});
  // The description starts where the name's text ends, so a name that takes more height pushes it
  // down instead of being covered.
  block->addChild(TipsElementsTools::getWhiteTxt(RTools::changeToHtmlTxt(buff->description())),
                  {0, name->textHeight()});
  return block;
}

std::string TipsDiziTejiTools::getBuffIconURL(int iconId) { return concat("assets/images/icon/buff/", iconId, ".png"); }
