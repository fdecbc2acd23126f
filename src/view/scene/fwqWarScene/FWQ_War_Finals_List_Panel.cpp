/*
 * Adds a row for each fight, numbered from the top; initPanel comes first, as the rows take its
 * sheet.
 */
#include "view/scene/fwqWarScene/FWQ_War_Finals_List_Panel.h"

#include "view/scene/fwqWarScene/FWQ_War_Finals_List_Item.h"

void FWQ_War_Finals_List_Panel::data(const Value& fights) {
  int i = 0;
  for (const Value& fight : fights) {
    const auto row = addAt<FWQ_War_Finals_List_Item>({0, kRowStep * i++});
    row->initPanel(sheet_, fight);
  }
}
