// How the rows of a freshly filled list come in: one after another, from the left.
#pragma once

class DisplayObject;

// Brings row `index` from `distance` to the left to x = 0, a little later than the row above it.
void slideRowIn(DisplayObject& row, int index, double distance);
