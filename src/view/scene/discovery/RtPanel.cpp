/*
 * Lays the shown entries of a fixed table out in rows of three over a picture from
 * DiscoveryScene's sheet.
 */
#include "view/scene/discovery/RtPanel.h"

#include "core/Lan.h"
#include "model/drop/DropRecord.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "ui/tips/CTips.h"
#include "view/scene/discovery/DiscoveryScene.h"

namespace {

// A non-zero item decides the kind and leaves icon and text unread; with item 0 the icon must be
// set.
struct Entry {
  const char* icon;  // An icon with a line of text, or
  uint32_t text;
  int item;  // an item with its own tip.
  bool shown;
};

constexpr Entry kEntries[] = {
    {"assets/images/icon/equipments/a99", 1079, 0, true},
    {"assets/images/icon/equipments/a1", 1067, 0, false},
    {"assets/images/icon/equipments/5060003", 1069, 0, true},
    {"assets/images/icon/equipments/9002", 1210, 0, true},
    {nullptr, 0, 5000000, true},
    {nullptr, 0, 5000001, true},
};
constexpr double kPitch = 90, kGridTop = 50, kTipWidth = 150;

}  // namespace

RtPanel::RtPanel() : RSprite(true) {
  addPicture({}, DiscoveryScene::getInstance().bigImages(), "posibility");
  int place = 0;
  for (const Entry& entry : kEntries) {
    if (!entry.shown) continue;
    // The place counts shown entries only, so a hidden one leaves no gap. The last entry has place
    // 4: column 1, row 1, hence x 90 and y 140.
    const Point at{(place % 3) * kPitch, kGridTop + (place / 3) * kPitch};
    ++place;
    if (entry.item) {
      add<ItemDropDataBox>(DropRecord(DropRecord::kMatter, entry.item, 0), at.x, at.y, 5);
      continue;
    }
    const auto box = addAt<RSprite>(at, true);
    box->add<ItemDropDataBox>(std::nullopt, 0, 0, 5, true, false);
    box->addImage({5, 5}, entry.icon);
    CTips::bindingTxt(*box, Lan::t(entry.text), kTipWidth);
  }
}
