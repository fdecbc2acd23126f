// Measurements of the real client against the stand-in. Each starts the client, and so needs a process of its own.
#pragma once

// Frames of the dragged home city and of a battle.
void measureFrames();
// The warm start, the first opening of each registered screen, and resident memory.
void measureScreens();
// How fast a journey runs when nothing is drawn.
void measureJourney();
