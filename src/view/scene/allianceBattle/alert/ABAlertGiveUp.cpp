/*
 * Asks for confirmation before giveUp runs, with wording that depends on whether the city is
 * protected.
 */
#include "view/scene/allianceBattle/alert/ABAlertGiveUp.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/InfoABPanel.h"
#include "view/scene/allianceBattle/alert/ABAlertParts.h"

namespace {

constexpr char kKind[] = "giveUpCity";
constexpr char kFolder[] = "alert/giveUp/";
constexpr uint32_t kTextProtected = 34031, kTextFought = 34032;

}  // namespace

ABAlertGiveUp::ABAlertGiveUp(const InfoABCity& city) : RSprite(true) {
  // State 1 is the protected one. The hint picture, the text and the plate's last argument all
  // hang on this test and have to agree.
  const bool isProtected = city.city_state == 1;
  if (isProtected) addPicture(ABAlertParts::kHintAt, ABAlertParts::sheet(), concat(kFolder, "小提示"));
  ABAlertParts::addPlateText(*this, Lan::t(isProtected ? kTextProtected : kTextFought), isProtected);
}

void ABAlertGiveUp::open(const InfoABCity& city, std::function<void()> giveUp) {
  const auto sheet = ABAlertParts::sheet();
  // Asked not to open yet, so that the OK button has its own three pictures before autoShow.
  const auto dialog = ABAlertParts::confirm(kKind, kFolder, make<ABAlertGiveUp>(city),
                                            {.ok = true, .onOk = std::move(giveUp), .cancel = true, .open = false});
  const std::string ok = concat(kFolder, "弃守城市");
  dialog->setBtnOKBitmapData(sheet->getBitmapData(ok + "1"), sheet->getBitmapData(ok + "2"),
                             sheet->getBitmapData(ok + "3"));
  dialog->autoShow();
}
