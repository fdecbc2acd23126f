// The client's version, as the early screens show it.
#pragma once

class RSprite;

// Puts the line at the window's bottom left.
void addVersionLine(RSprite& screen);
