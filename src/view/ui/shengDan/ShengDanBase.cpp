/*
 * Ties a widget to the shared panel until the widget is disposed.
 */
#include "view/ui/shengDan/ShengDanBase.h"

#include "view/ui/shengDan/ShengDanUI.h"

ShengDanBase::ShengDanBase(bool mouse) : RSprite(mouse), ui_(&ShengDanUI::getInstance()) {}

void ShengDanBase::dispose() {
  RSprite::dispose();
  ui_ = nullptr;
}
