/*
 * Looks the buff up once, in the constructor, and makes the icon, name, line and description from
 * that row at each update().
 */
#include "ui/tips/small/BuffTipsData.h"

#include "core/ColorManager.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "ui/rtools/Icons.h"

namespace {

constexpr double kIconY = 15, kNameY = 11;

}  // namespace

BuffTipsData::BuffTipsData(int buffId) : buff_(getTb<BuffTb>(buffId)) {}

void BuffTipsData::update() {
  RTipsData::update();
  // An id without a row leaves buff_ null, which has to be caught before the reads below.
  if (!buff_) return;
  addDisplayobject(RTools::getBuffIconByIconId(buff_->icon_id), kMargin, kIconY);
  addTF(RTools::changeToHtmlTxt(buff_->name()), kMargin, kNameY, ColorManager::TXT_COLOR_RED, kTextSize, false, true);
  addLine(0);
  addParagraph(RTools::changeToHtmlTxt(buff_->description()), COLOR_TXT_GREEN);
}
