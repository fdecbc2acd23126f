// Reads the rows of the story.
#pragma once

#include "model/tb/story/StoryTb.h"

namespace InfoStory {

// A fresh record, stamped with the chapter that it is played in. Empty when there is no such row.
Ref<StoryTb> getStory(int id, int chapterID);

// Whether the place lies beyond the story's last row.
bool isOver(int storyID, int chapterID);

// Whether the story waits for the player after this row, so that the tutorial can have its turn.
bool pausesAfter(const StoryTb& row);

}  // namespace InfoStory
