// What the parts of the disciple screen have in common: the sheet, the help, and the way rows and views slide in.
#pragma once

#include "ui/sheet/CBigImages.h"

class DisplayObject;
struct InfoDiziNpc;

// The sheet of the open screen.
CBigImages& diziSheet();

void openDiziHelp();

// The disciple's name as html, in the colour of his quality.
std::string diziNameHtml(const InfoDiziNpc& disciple);

// Brings row `index` of a list from `distance` to the left to x = 0, a little later than the row above it.
void slideRowIn(DisplayObject& row, int index, double distance);

// Shows a hidden view of the right-hand panel, sliding in from the right.
void revealSideView(DisplayObject& view);
