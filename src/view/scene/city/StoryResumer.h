// Takes the main story up again when the player comes home, and hands out the awards of its steps.
#pragma once

class Value;

namespace StoryResumer {

// Plays the step `storyId` when that is above 0, else goes on from the player's place in the story.
void resume(int storyId);

// Shows the award of a finished step, then plays on unless the story has paused.
void storyAwardFun(const Value& award, bool paused);

}  // namespace StoryResumer
