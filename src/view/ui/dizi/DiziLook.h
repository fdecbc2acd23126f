// What the parts of the disciple screen have in common: the sheet, the help, and and the way side views slide in.
#pragma once

#include "ui/sheet/CBigImages.h"

class DisplayObject;
struct InfoDiziNpc;

// The sheet of the open screen.
CBigImages& diziSheet();

void openDiziHelp();

// The disciple's name as html, in the colour of his quality.
std::string diziNameHtml(const InfoDiziNpc& disciple);

// Shows a hidden view of the right-hand panel, sliding in from the right.
void revealSideView(DisplayObject& view);
