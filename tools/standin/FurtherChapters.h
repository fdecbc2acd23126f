// The story past the sample's written chapters: each further chapter that "StoryService.furtherChapters" names is a
// place banner, three fights and a closing talk (sample/story/tables/further.txt holds its rows), and its enemies and
// the experience of its fights rise from one chapter to the next, so that the story always offers a player the next
// level. The last one leads to the end of the story.
#pragma once

#include "platform/data/Value.h"

namespace standin {

class Call;

namespace further {

// The first row of a further chapter: its place banner, where the chapter before leads.
int firstRow(int chapter);
// The step of "StoryService.playStory" from a row of a further chapter, as answers.json writes the sample's own ({to,
// chapter, stage, silver}); null for any other row.
Value step(Call& call, int storyId);
// The last further chapter, or 0 where the story names none.
int lastChapter(Call& call);
// Whether the chapter is a further one.
bool isFurther(Call& call, int chapter);
// The chapter's stages, as "StoryService.getStoryStatus" lists them (passed_status), all not yet passed.
Value stages(Call& call, int chapter);
// The chapter's stages as the chapter overview lists them (guanqia).
Value overviewStages(Call& call, int chapter);
// How the fight of a further stage's report goes: its foes, as the stage showed them, and its award, which the chapter
// overview's card says the stage may drop; undefined for any other report.
Value fight(Call& call, int reportId);
// The level and quality shown for the enemy of a further stage, and the experience that winning its fight gives.
int foeLevel(int stage);
int foeColor(int stage);
int fightExperience(int stage);

}  // namespace further
}  // namespace standin
