#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "model/celebrity/InfoMingrenTeacher.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Json.h"
#include "platform/text/TextField.h"
#include "support/ToolkitTest.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/celebrity/MingrenInfoSkillBox.h"

namespace {

class MingrenInfoSkillBoxTest : public ToolkitTest {
 protected:
  MingrenInfoSkillBoxTest() {
    sheet_ = CBigImages::open(screen(), "assets/images/ui/celebrityHouse/2");
    run("wait 1s");
  }
  ~MingrenInfoSkillBoxTest() override { ConfigManager::areaLan = area_; }

  Ref<MingrenInfoSkillBox> box(const std::string& name) {
    const auto skill = make<InfoMingrenSkill>(*Json::parse(R"({"id": 100401, "color": 2})"), 0);
    skill->skillTb->setName(name);
    const auto celebrity = make<InfoMingrenTeacher>(*Json::parse(R"({"system_npc_id": 3001})"));
    return screen().addAt<MingrenInfoSkillBox>({}, skill, 1, celebrity, sheet_);
  }

  static Ref<TextField> nameOf(const MingrenInfoSkillBox& box) {
    for (const auto& child : box.children()) {
      if (auto field = child.as<TextField>()) return field;
    }
    return nullptr;
  }

  Ref<CBigImages> sheet_;
  int area_ = ConfigManager::areaLan;
};

// The name stands in the 35 px column at x 112, centred on the box's height: characters one under another as the
// column wraps them, and a name in letters, whose words are wider than the column, down the column like a spine.
TEST_F(MingrenInfoSkillBoxTest, TheNameStandsInItsColumnWrappedOrAlongItsLength) {
  ConfigManager::areaLan = kAreaChina;
  const struct {
    std::string name;
    bool turned;
  } cases[] = {{"燕子回翔", false}, {"Rain on the Eaves", true}, {"Swallow Return Blade of the Northern Pass", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto shown = box(c.name);
    const auto name = nameOf(*shown);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), c.name);
    EXPECT_EQ(name->rotation(), c.turned ? 90 : 0);
    const Rect bounds = name->boundsIn(shown);
    // A field's box has 2 px of margin around its text.
    EXPECT_GE(bounds.x, 112 - 2);
    EXPECT_LE(bounds.x + bounds.width, 112 + 35 + 2);
    EXPECT_GE(bounds.y, 0);
    EXPECT_LE(bounds.y + bounds.height, 181);
    EXPECT_NEAR(bounds.y + bounds.height / 2, 181.0 / 2, 4);
    if (!c.turned) EXPECT_EQ(name->numLines(), 4);
    shown->dispose();
  }
}

TEST_F(MingrenInfoSkillBoxTest, TheFourthAreaShowsNoName) {
  ConfigManager::areaLan = kAreaVietnam;
  const auto shown = box("Rain on the Eaves");
  EXPECT_FALSE(nameOf(*shown));
}

}  // namespace
