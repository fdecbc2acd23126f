// The twin tells a tip that its own control opens again from a tip that any tap closes, and a control's answer from
// what a tap anywhere changes.
#include "drive/TapEach.h"

#include <gtest/gtest.h>

namespace {

using Shown = std::multiset<std::string>;

// What shows around a control at [400, 280, 80, 80]: the control, a dialog that holds it, and a tip that it opens,
// which overlaps it.
constexpr const char* kIcon = R"({"class":"ItemMatterTbBox","bounds":[400,280,80,80]})";
constexpr const char* kDialog = R"({"class":"PAlertPanel","bounds":[140,190,740,380]})";
constexpr const char* kTip = R"({"class":"PTips","bounds":[440,280,200,120]})";
constexpr const char* kTipPiece = R"({"class":"TextField","bounds":[450,290,20,20]})";

struct Kept {
  const char* what;
  Shown tapped, untouched, again, elsewhere;
  std::vector<std::string> kept;
};

TEST(TapEach, KeptFromAnyTapIsOnlyWhatTheTapLeftThatATapAnywhereTakesAway) {
  const Kept cases[] = {
      {"the control opened its own tip again",
       {"panel", "tip"},
       {"panel", "tip"},
       {"panel", "tip"},
       {"panel"},
       {"tip"}},
      {"a dead control let the press close the tip", {"panel"}, {"panel", "tip"}, {"panel", "tip"}, {"panel"}, {}},
      {"nothing that a tap anywhere takes away", {"panel"}, {"panel"}, {"panel"}, {"panel"}, {}},
      {"what a tap anywhere adds is no sign", {"panel"}, {"panel"}, {"panel"}, {"panel", "ripple"}, {}},
      {"what comes and goes by itself is no sign", {"clock 1"}, {"clock 1"}, {"clock 2"}, {}, {}},
      {"one of two like lines taken away", {"row", "row"}, {"row", "row"}, {"row", "row"}, {"row"}, {"row"}},
      {"one of two like lines taken away by the tap too", {"row"}, {"row", "row"}, {"row", "row"}, {"row"}, {}},
      {"a dialog that holds the control stays at a tap within it",
       {kDialog, kIcon, "reward"},
       {kDialog, kIcon, "reward"},
       {kDialog, kIcon, "reward"},
       {},
       {}},
      {"a tip over the control is its own, pieces and all",
       {kTip, kTipPiece, kIcon},
       {kTip, kTipPiece, kIcon},
       {kTip, kTipPiece, kIcon},
       {kIcon},
       {kTip, kTipPiece}},
  };
  constexpr Rect kControl{400, 280, 80, 80};
  for (const Kept& each : cases) {
    EXPECT_EQ(drive::keptFromAnyTap(each.tapped, each.untouched, each.again, each.elsewhere, kControl), each.kept)
        << each.what;
  }
}

// The caret leaving a field is what any tap off the field does: it answers nothing, so a control whose tap did only
// that did nothing, and it keeps the tap from no control, so it does not leave the control unjudged as a tip that any
// tap closes does.
TEST(TapEach, ADifferenceFromTheTwinsIsASignUnlessATapAnywhereMakesItToo) {
  using drive::TwinDifference;
  const std::vector<std::string> restless = {"clock 2"}, anyTap = {"tip", "focus on field"};
  const struct {
    const char* line;
    TwinDifference weight;
  } cases[] = {
      {"dialog", TwinDifference::kSign},         {"tip", TwinDifference::kAnyTap},
      {"focus on field", TwinDifference::kNone}, {"focus on another field", TwinDifference::kSign},
      {"clock 2", TwinDifference::kNone},
  };
  for (const auto& each : cases)
    EXPECT_EQ(drive::weighAgainstTwins(each.line, restless, anyTap), each.weight) << each.line;
}

// What the toolkit does by itself for every tab and button is no answer: their click, and a tab bar's faces, which
// light the tapped tab and put the others out. The page that a tab brings, a dialog or another sound is.
TEST(TapEach, TheToolkitsOwnAnswerToATapIsNoSign) {
  const std::vector<Rect> faces = {{100, 50, 120, 40}, {230, 50, 120, 40}};
  const struct {
    const char* line;
    bool toolkit;
  } cases[] = {
      {"heard assets/sound/button_click.mp3", true},
      {"heard assets/sound/change_tab.mp3", true},
      {"heard assets/sound/get_reward.mp3", false},
      {R"({"class":"Bitmap","image":"tab_wash_2","bounds":[100,50,120,40]})", true},
      {R"({"class":"Bitmap","image":"tab_forge_1","bounds":[231,51,118,38]})", true},
      {R"({"class":"TextField","text":"Wash","bounds":[300,200,80,20]})", false},
      {R"({"class":"Bitmap","image":"page","bounds":[100,50,400,300]})", false},
  };
  for (const auto& each : cases) EXPECT_EQ(drive::isToolkitAnswer(each.line, faces), each.toolkit) << each.line;
  // Of a button, no face is the toolkit's but its pressed look, which the tap judges apart.
  EXPECT_FALSE(drive::isToolkitAnswer(R"({"class":"Bitmap","image":"tab_wash_2","bounds":[100,50,120,40]})", {}));
}

}  // namespace
