// A step that the tutorial saves done must have shown: its screen opened, its arrow's target and bubble, or its clip.
#include "drive/StepEffect.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "drive/Journey.h"
#include "drive/Screen.h"
#include "model/UserDataManager.h"
#include "platform/base/Loop.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "view/guide/GuideManager.h"

namespace {

// Guide 1011 has two steps on the story button, then leads to 1012; its save says so.
constexpr int kFirst = 101101, kSecond = 101102;

class StepWitnessFixture : public testing::Test {
 protected:
  void SetUp() override {
    journey.run("start player=new guide=1011");
    ASSERT_EQ(guide().curPointID(), kFirst);
  }

  static GuideManager& guide() { return GuideManager::getInstance(); }

  // What the player sees now, and what the saves since the last look then mark done unseen.
  std::string look() {
    Loop::settle();
    witness.look(drive::visibleObjects());
    return witness.unseenSaved(journey);
  }

  // The tap on the arrow's target that takes the current step.
  static void take() { guide().done({guide().curPointID()}); }

  drive::Journey journey;
  drive::StepWitness witness;
};

TEST_F(StepWitnessFixture, PassesStepsThatShowedAsTheyWereTaken) {
  EXPECT_EQ(look(), "");
  take();
  EXPECT_EQ(look(), "");
  ASSERT_EQ(guide().curPointID(), kSecond);
  take();
  EXPECT_EQ(guide().curGuideID(), 1012);
  EXPECT_EQ(look(), "");
}

struct Unseen {
  const char* what;
  void (*before)();  // Done before the looks.
  bool lookBetween;  // Whether a look comes between the two steps.
  const char* fault;
};

void PrintTo(const Unseen& unseen, std::ostream* out) { *out << unseen.what; }

class UnseenStep : public StepWitnessFixture, public testing::WithParamInterface<Unseen> {};

TEST_P(UnseenStep, FailsTheGuideThatItsSaveMarksDone) {
  GetParam().before();
  EXPECT_EQ(look(), "");
  take();
  if (GetParam().lookBetween) EXPECT_EQ(look(), "");
  take();
  const std::string fault = look();
  EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
  EXPECT_EQ(look(), "");  // Once.
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UnseenStep,
    testing::Values(
        Unseen{"PassedBetweenLooks", [] {}, false,
               "the tutorial saved guide 1011 done (UserGuideService.setGuide 1012) while its step 101102"},
        Unseen{"BubbleHidden", [] { GuideManager::getInstance().hide(true); }, true, "the bubble of its step 101101"},
        // A panel opened over the city shows the way back to the step's target, never the step's own bubble.
        Unseen{"WayBackAlone",
               [] {
                 const auto panel = GameManager::GameUILayer->add<Sprite>();
                 const auto close = panel->addAt<Shape>({500, 300}, Rect(0, 0, 60, 60), 0x3366AA);
                 GuideManager::getInstance().registerWayBack(close, {30, 0});
               },
               true, "the bubble of its step 101101"},
        Unseen{"TargetHidden",
               [] { const_cast<DisplayObject*>(GuideManager::getInstance().currentTarget())->setVisible(false); }, true,
               "the target of its step 101101 "}),
    [](const testing::TestParamInfo<Unseen>& info) { return std::string(info.param.what); });

// A step whose work was done already is passed by the tutorial with nothing shown: that one alone is no fault.
TEST_F(StepWitnessFixture, ExemptsOnlyTheStepsPassedAsDone) {
  EXPECT_EQ(look(), "");
  guide().pass({kSecond});  // Not current: nothing is passed.
  ASSERT_EQ(guide().curPointID(), kFirst);
  take();
  guide().pass({kSecond});
  ASSERT_EQ(guide().curGuideID(), 1012);
  EXPECT_EQ(look(), "");
}

TEST_F(StepWitnessFixture, FailsAStepTakenUnseenAfterOnePassed) {
  EXPECT_EQ(look(), "");
  guide().pass({kFirst});
  ASSERT_EQ(guide().curPointID(), kSecond);
  take();
  const std::string fault = look();
  EXPECT_NE(fault.find("while its step 101102"), std::string::npos) << fault;
}

TEST_F(StepWitnessFixture, LeavesTheGuidesThatALevelJumpsOver) {
  EXPECT_EQ(look(), "");
  UserDataManager::getInstance().level = 9;
  guide().jumpLevel();
  ASSERT_EQ(guide().curGuideID(), 2013);
  EXPECT_EQ(look(), "");
}

}  // namespace
