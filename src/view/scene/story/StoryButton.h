// The story's button in the home city, with the task line that tells what the story asks for next.
#pragma once

#include "ui/base/RSprite.h"
#include "view/guide/InfoGuideSingleData.h"

class StoryButton : public RSprite {
 public:
  explicit StoryButton(const Action& onTap);

  // The task line slides in each time the button is shown.
  void show(bool shown);
  // A task of the story leads on: while the tutorial waits for the player's level, its arrow shows him the button.
  void setTask(std::string html, bool leadsOn);
  // Tells the tutorial that the button, or with `inCity` false another control that goes on with the story, has been
  // used.
  static void completeGuidePoints(bool inCity = true);
  // The button's steps of the tutorial, for another control that goes on with the story, as a stage's enemy.
  static std::vector<InfoGuideSingleData> guideTargets(Weak<DisplayObject> target, Point tip, GuideDirection way);

 private:
  Ref<RSprite> taskLine_;
  Ref<TextField> task_;
  Ref<DisplayObject> button_;
};
