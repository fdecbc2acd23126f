/*
 * Listens to the voyage counters and, on each change, sets the subclass's text before passing it
 * the number's new right edge.
 */
#include "view/scene/voyage/com/ComCounter.h"

#include "view/scene/voyage/dataModel/VoyageDataManager.h"

ComCounter::ComCounter(std::string picture, Point numberAt, LabelStyle style) : RSprite(true) {
  addImage({0, 0}, std::move(picture));
  number_ = addLabel(numberAt, "", style);
}

// Kept out of the constructor because redraw calls the pure virtual text(), which needs the
// subclass to be constructed.
void ComCounter::start() {
  listen(VoyageDataManager::getInstance(), VoyageDataManager::VOYAGE_DATA_CHANGE, [this] { redraw(); });
  redraw();
}

void ComCounter::redraw() {
  number_->setHtml(text());
  placeAfter(number_->x() + number_->textWidth());
}
