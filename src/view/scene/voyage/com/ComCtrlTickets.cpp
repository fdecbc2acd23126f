/*
 * Gives the counter base a picture, a number position and an outlined style, and reads ctrlTickets
 * from VoyageDataManager at each redraw.
 */
#include "view/scene/voyage/com/ComCtrlTickets.h"

#include "ui/base/RFilter.h"
#include "view/scene/voyage/dataModel/VoyageDataManager.h"

namespace {

constexpr char kPicture[] = "assets/images/ui/voyage/common/ckkp.png";
constexpr Point kNumberAt{50, 10};

}  // namespace

ComCtrlTickets::ComCtrlTickets(uint32_t color)
    : ComCounter(kPicture, kNumberAt, {.color = color, .size = 26, .outline = RFilter::BORDER_BLACK}) {
  start();
}

std::string ComCtrlTickets::text() const { return std::to_string(VoyageDataManager::getInstance().ctrlTickets); }
