#include "view/scene/fwqWarScene/TitleWithGroup.h"

#include <cmath>

#include "core/StageArea.h"
#include "ui/alert/PAlertObject.h"
#include "ui/base/RSprite.h"
#include "ui/sheet/CBigImages.h"

namespace {

constexpr double kBadgeInset = 24;  // The badge overlaps the title's flourish.
constexpr double kTop = 8;

}  // namespace

void addTitleWithGroup(RSprite& view, const Ref<CBigImages>& sheet, const std::string& title, int group) {
  const auto picture = view.addPicture({}, sheet, title);
  const char* badge = group == 1 ? "group_earth" : group == 2 ? "group_sky" : nullptr;
  const auto mark = badge ? view.addPicture({}, sheet, badge) : nullptr;
  const double together = picture->width() + (mark ? mark->width() - kBadgeInset : 0);
  picture->setPosition(std::floor((StageArea::shown().width - together) / 2), kTop);
  if (mark) mark->setPosition(picture->x() + picture->width() - kBadgeInset, kTop + 6);
  // A round's dialogs, as all fights of a turn, their ribbons over the title and the badge beside it.
  PAlertObject::keepTitlesClearOf(*picture);
  if (mark) PAlertObject::keepTitlesClearOf(*mark);
}
