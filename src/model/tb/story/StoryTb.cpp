/*
 * Turns one script row into a step that knows who stands left and right. The constructor copies
 * the columns, reads the end mark, replaces the player's placeholders and then picks the sides.
 * The player's figure and name are taken from UserDataManager at that moment, so they must be set
 * before the step is built.
 */
#include "model/tb/story/StoryTb.h"

#include "model/UserDataManager.h"
#include "platform/data/Strings.h"

namespace {

constexpr char kEndMark[] = "/end";

std::string figureOf(const std::string& text) { return text == "sovra" ? UserDataManager::getInstance().iconID : text; }

std::string nameOf(const std::string& text) {
  return text == "#sovra_name#" ? UserDataManager::getInstance().name : text;
}

}  // namespace

StoryTb::StoryTb(const Value& row) {
  std::string listener;  // "figure,name", perhaps with the end mark.
  copyColumns(row, CopyRule::Direct,
              {{"id", id},
               {"type", type},
               {"next_story_id", nextStoryID},
               {"background_id", bgID},
               {"para_a", iconID},
               {"para_b", iconPoint},
               {"para_c", name},
               {"para_d", dialogue},
               {"load_gif", animation_},
               {"ext_1", taskText_},
               {"para_j", listener}});
  isOmit = row["omit"].toInt() != 0;
  isTalkEnd = contains(listener, kEndMark);

  // A para_j of "12,Li/end" sets isTalkEnd above and gives the listener the figure "12" and the
  // name "Li".
  const auto pieces = split(replaceFirst(listener, kEndMark, ""), ",");
  leftIconID = figureOf(iconID);
  leftName = nameOf(name);
  rightIconID = figureOf(pieces[0]);
  if (pieces.size() > 1) rightName = nameOf(pieces[1]);
  // The speaker was placed left above; figure and name must change sides together.
  if (iconPoint != 0) {
    leftIconID.swap(rightIconID);
    leftName.swap(rightName);
  }
}
