/*
 * Puts a TipsElementNum into the tip's scrolling body.
 */
#include "view/scene/fwqWarScene/rank/TipsNumPanel.h"

#include "ui/tips/TipsContainerScalabel.h"
#include "view/scene/fwqWarScene/rank/TipsElementNum.h"

void TipsNumPanel::initPanle() { addScrollingBody()->append<TipsElementNum>(); }
