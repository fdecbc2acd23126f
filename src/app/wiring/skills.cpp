// Where the home city and the disciple screen lead into skill cultivation.
#include "app/Wiring.h"
#include "core/GameManager.h"
#include "platform/display/Sprite.h"
#include "view/game/FramePorts.h"
#include "view/ui/dizi/NowDiziUI.h"
#include "view/ui/libraryOpen/LibraryOpenUi.h"
#include "view/ui/skillTuiJian/SkillTuiJian.h"

namespace {

const Wiring kSkills([] {
  FramePorts::openSkillChooser.wire([](Sprite& panelLayer) { make<LibraryOpenUi>()->show(panelLayer); });
  NowDiziUI::openSkillAdvice.wire([] { SkillTuiJian::getInstance().show(true); });
});

}  // namespace
