/*
 * Shows one log entry over a fixed background and tick; the texts sit in a layer of their own,
 * which is emptied and written anew for each row.
 */
#include "view/scene/voyage/boats/ItemLog.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"

namespace voyage {

namespace {

constexpr uint32_t kLine = 37061;
constexpr double kWidth = 600;
constexpr Point kTickAt{10, 10};
constexpr Point kTextAt{56, 14};
constexpr double kTextWidth = 360;
constexpr Point kDateAt{430, 14};

}  // namespace

ItemLog::ItemLog() {
  const auto& sheet = VoyageBoatUI::getInstance().bigImages();
  const auto background = addPicture({}, sheet, "alert/log_item_bg");
  background->setWidth(kWidth);
  addPicture(kTickAt, sheet, "alert/img_gou");
  content_ = add<RSprite>();
}

// A null row returns before anything is cleared, so the former texts stay.
void ItemLog::setData(const Value& row) {
  if (row.isNull()) return;
  data_ = row;
  content_->disposeChildren();
  content_->addLabel(kTextAt, Lan::t(kLine, row["cost_ticket"].toNumber(), row["add_exp"].toNumber()),
                     {.color = 0x530E06, .size = 24, .width = kTextWidth});
  // The day comes from the server as plain text and the label reads HTML, so markup characters are
  // escaped.
  content_->addLabel(kDateAt, escapeHtml(row["day_date"].toString()), {.color = 0x00538D, .size = 24, .bold = true});
}

}  // namespace voyage
