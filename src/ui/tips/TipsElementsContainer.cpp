/*
 * Keeps an ordered list of pieces beside the display children. Adding, removing or updating pieces
 * ends by restacking them from top to bottom, so positions follow the list's order.
 */
#include "ui/tips/TipsElementsContainer.h"

#include "ui/tips/TipsElementsTools.h"

void TipsElementsContainer::dispose() {
  elements_.clear();
  TipsElements::dispose();
}

void TipsElementsContainer::addElement(Ref<TipsElements> element) {
  std::erase(elements_, element);
  elements_.push_back(element);
  attach(element);
  resortObjectY(true);
}

void TipsElementsContainer::removeElement(Arg<TipsElements> element) {
  if (std::erase(elements_, element.get()) == 0) return;
  detach(*element);
  resortObjectY(true);
}

void TipsElementsContainer::update(const TipsRecord& data) {
  // Goes through a copy, so a piece whose update adds or removes pieces here does not invalidate
  // the loop.
  for (const auto& element : std::vector(elements_)) element->update(data);
  resortObjectY();
}

void TipsElementsContainer::clear() {
  for (const auto& element : elements_) element->clear();
}

void TipsElementsContainer::resortObjectY(bool autoY) {
  TipsElementsTools::sortObjectY({elements_.begin(), elements_.end()}, autoY);
}
