/*
 * Hands the box to the handler first, then marks it selected, with or without a handler.
 */
#include "view/scene/rescuegirls/common/DiziSkillBox.h"

namespace rescuegirls {

void DiziSkillBox::tapped() {
  if (onClick_) onClick_(*this);
  setSelect(true);
}

}  // namespace rescuegirls
