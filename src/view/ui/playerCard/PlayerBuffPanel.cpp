/*
 * Stacks buff entries of varying height in a scrolling list. Each update empties the list and lays
 * it out from the top, passing a running y from entry to entry, since the height of a wrapped
 * description is known only once its label exists.
 */
#include "view/ui/playerCard/PlayerBuffPanel.h"

#include "core/ColorManager.h"
#include "model/disciple/InfoDiziNpc.h"
#include "model/rtools/Markup.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/BuffTb.h"
#include "platform/display/Bitmap.h"
#include "ui/rtools/Icons.h"
#include "ui/scroll/PScroll.h"

namespace {

constexpr Size kWindow{270, 340};
constexpr double kTraitTop = 25;
constexpr double kBuffTop = 30;
constexpr double kGap = 20;
constexpr uint32_t kInk = ColorManager::TXT_COLOR_BLACK;

}  // namespace

PlayerBuffPanel::PlayerBuffPanel(Ref<CBigImages> sheet)
    : RSprite(true), sheet_(std::move(sheet)), entries_(make<RSprite>(true)) {
  scroll_ = add<PScroll>(0, 0, kWindow.width, kWindow.height, entries_);
}

void PlayerBuffPanel::update(const InfoDiziNpc& info) {
  entries_->disposeChildren();
  // The special trait comes first, if there is one. Should its text end at y 110, the first buff
  // starts at 130; without a trait the buffs start at 30.
  double y = info.special_buff_id > 0 ? addEntry(info.special_buff_id, kTraitTop) + kGap : kBuffTop;
  for (const int id : info.dizi_buff) y = addEntry(id, y) + kGap;
  entries_->graphics().fillRect({0, 0, kWindow.width, y}, 0, 0);  // The gaps take drags too.
  // The scroller is refreshed last, when the list has its full height.
  scroll_->update();
}

double PlayerBuffPanel::addEntry(int buffId, double y) {
  const auto buff = getTb<BuffTb>(buffId);
  // An id missing from the table draws nothing and leaves y as it was, so it costs the list just
  // one gap.
  if (!buff) return y;
  entries_->addChild(RTools::getBuffIconByIconId(buff->icon_id, 8, y + 2));
  entries_->addPicture({40, y}, sheet_, "bg_mo");
  entries_->addLabel({46, y + 1}, RTools::changeToHtmlTxt(buff->name()), {.color = kInk, .size = 22, .width = 210});
  const auto description = entries_->addLabel({8, y + 36}, RTools::changeToHtmlTxt(buff->description()),
                                              {.color = kInk, .size = 20, .width = 250, .wrap = true});
  return description->bounds().bottom();
}
