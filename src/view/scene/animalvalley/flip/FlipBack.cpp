/*
 * Draws one capture result on the card's result face. The sheet picture is centred on the origin,
 * and whatever a result adds goes into one content sprite set at that picture's position, so a new
 * result only has to empty that sprite. Type 2 is drawn as a pet; another type becomes a column of
 * captioned drops.
 */
#include "view/scene/animalvalley/flip/FlipBack.h"

#include <algorithm>
#include <cmath>

#include "core/Lan.h"
#include "model/drop/DropItem.h"
#include "model/drop/DropRecord.h"
#include "model/drop/RGetDropItem.h"
#include "platform/data/Strings.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/animalvalley/alerts/IconPetBox.h"

namespace {

constexpr uint32_t kExtraText = 35107;
constexpr double kFaceHeight = 287, kDropPitch = 110, kDropX = 70, kCaptionBelow = 80, kCaptionWidth = 214;
constexpr double kPetScale = 0.75, kPetLower = 40, kExtraScale = 0.75;

}  // namespace

// Centres the column in the face's height: two drops give floor((287 - 220) / 2) = 33. Three give
// -22, so the column then overhangs the face above and below.
double FlipBack::dropsTop(int count) { return std::floor((kFaceHeight - kDropPitch * count) / 2); }

FlipBack::FlipBack(Ref<CBigImages> sheet) : sheet_(std::move(sheet)) {
  const auto face = addPicture({}, sheet_, "filp");
  face->centerOn({});
  content_ = addAt<RSprite>(face->position());
}

void FlipBack::setDataList(const Value& result) {
  data_ = result;
  content_->disposeChildren();
  const DropList extra(result["drop_extra"]);
  if (result["type"].toInt() == 2) {
    const auto pet = content_->add<IconPetBox>();
    pet->setScale(kPetScale);
    pet->updateIcon(result["id"].toInt());
    // With no extra drop the pet has the face to itself and is set lower; otherwise it stays up to
    // leave room for the line and icon.
    if (extra.empty()) return pet->setY(kPetLower);
    // The line stands before the drop's icon, which the sample's larger boxes would otherwise cover.
    const auto line = content_->addLabel({15, 220}, Lan::t(kExtraText), {.color = 0x530E06, .size = 22});
    const auto icon =
        content_->add<ItemDropDataBox>(extra.front(), std::max(kDropX, line->x() + line->width() + 5), 200, 1);
    icon->setScale(kExtraScale);
    return;
  }
  DropList drops(result["drop"]);
  // Extra drops follow the ordinary ones and must be in the list before its size sets the top.
  drops.append(extra);
  const double top = dropsTop(static_cast<int>(drops.size()));
  for (size_t k = 0; k < drops.size(); ++k) {
    const double y = top + kDropPitch * k;
    content_->add<ItemDropDataBox>(drops[k], kDropX, y, 1);
    const auto shown = RGetDropItem::getDropItem(drops[k].id, drops[k].type, drops[k].num);
    // A drop that can't be resolved keeps its icon and its place in the column but gets no
    // caption.
    if (!shown) continue;
    content_->addLabel({0, y + kCaptionBelow}, concat(shown->name, "*", shown->num),
                       {.color = 0x530E06, .size = 24, .width = kCaptionWidth, .align = TextAlign::Center});
  }
}

void FlipBack::dispose() {
  RSprite::dispose();
  content_ = nullptr;
  sheet_ = nullptr;
  data_ = Value();
}
