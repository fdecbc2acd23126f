// A new player's run through the tutorial by what the screen shows him alone: the arrow's tip, the talk to tap through,
// the dialog with one button (docs/journeys.md, `follow`).
#pragma once

#include <string>

namespace drive {

class Journey;
class Line;

// Plays on from what shows, starting the client with the line's words where none runs, until the tutorial ends or
// reaches the guide `until=N`. Fails where the player is left without a way on.
void follow(Journey& journey, Line& line);

// What the tutorial's bubble that shows now hides of the texts and controls of its screen, or what is drawn over its
// text, or nothing. With `wholeArrow`, also the lines of words and the other controls that its arrow runs across,
// short of its point, and a button of another sheet that touches its box.
std::string bubbleCover(bool wholeArrow = false);

}  // namespace drive
