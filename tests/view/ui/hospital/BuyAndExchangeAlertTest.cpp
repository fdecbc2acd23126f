#include <gtest/gtest.h>

#include <string>

#include "drive/Journey.h"
#include "platform/display/Stage.h"
#include "support/Legibility.h"
#include "view/ui/hospital/BuyAndExchangeAlert.h"

namespace {

struct Opening {
  const char* name;
  const char* steps;  // From the clinic to the open dialog.
};

constexpr Opening kOpenings[] = {
    {"needles", "tap image:btn_add_up\nwait 1s"},
    {"pills", "tap image:rearBtn_\nwait 1s"},
    {"elixir pour", "tap image:fushi1\nwait 2s\ntap image:txt_1\nwait 500ms\ntap image:add_Hp1\nwait 1s"},
};

// One process for each, for a journey leaves its single instances to the next.
class ClinicQuantityDialog : public testing::TestWithParam<std::tuple<const char*, Opening>> {};

// The buttons stand 20 pixels under the lowest line of the body (the balance left), within the frame, at every size of
// screen: laid out before the body's pictures had come, the dialog set them against a shorter body, and "Left" touched
// them.
TEST_P(ClinicQuantityDialog, ButtonsStandClearUnderTheBody) {
  constexpr double kGap = 20;
  const auto& [screen, opening] = GetParam();
  drive::Journey journey;
  journey.run(std::string("start screen=") + screen + "\nopen hospital\nwait 3s\n" + opening.steps);
  const auto frames = legibility::pictures(Stage::get(), "img_guid9");
  ASSERT_FALSE(frames.empty());  // The dialog's frame is drawn last, over the elixir panel's.
  const auto left = legibility::pictures(Stage::get(), "youhua/leave");
  ASSERT_EQ(left.size(), 1u);
  ASSERT_GT(left[0]->designBounds().height, 0);
  const Rect body = left[0]->parent()->designBounds();
  for (const char* button : {"btn_bigSure1", "btn_big_cancel1"}) {
    SCOPED_TRACE(button);
    const auto found = legibility::pictures(Stage::get(), button);
    ASSERT_EQ(found.size(), 1u);
    const Rect box = found[0]->designBounds();
    EXPECT_GE(box.y, body.bottom() + kGap - 1);
    EXPECT_LE(box.bottom(), frames.back()->designBounds().bottom());
  }
}

INSTANTIATE_TEST_SUITE_P(Clinic, ClinicQuantityDialog,
                         testing::Combine(testing::Values("1024x768", "960x640", "2048x1536"),
                                          testing::ValuesIn(kOpenings)));

}  // namespace
