// Measurements of the real client against the stand-in. Each starts the client, and so needs a process of its own.
#pragma once

// Frames of the dragged home city and of a battle.
void measureFrames();
// The warm start, and the opening of each registered screen.
void measureScreens();
// Resident memory before and after opening and closing every screen many times.
void measureMemory();
// How fast a journey runs when nothing is drawn.
void measureJourney();
