/*
 * Puts a confirmation in front of the caller's enter action, unless isAuto already answers it. The
 * tick box is read only when OK is pressed, so ticking it and then cancelling changes nothing.
 */
#include "view/scene/allianceBattle/alert/ABAlertEnterCity.h"

#include "core/Lan.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/checkBox/SCheckBox.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/allianceBattle/alert/ABAlertParts.h"

namespace {

constexpr char kKind[] = "enterCity";
constexpr char kFolder[] = "alert/enterCity/";
constexpr uint32_t kTextConfirm = 34029;
constexpr Point kBoxAt{60, 256};

}  // namespace

bool ABAlertEnterCity::isAuto = false;

ABAlertEnterCity::ABAlertEnterCity() : RSprite(true) {
  const auto sheet = ABAlertParts::sheet();
  addPicture(ABAlertParts::kHintAt, sheet, concat(kFolder, "进驻城市提示"));
  ABAlertParts::addPlateText(*this, Lan::t(kTextConfirm), true);
  box_ = addAt<SCheckBox>(kBoxAt, sheet->getBitmapData(concat(kFolder, "不再提示1")),
                          sheet->getBitmapData(concat(kFolder, "不再提示2")));
}

// Counts as not ticked when there is no box.
bool ABAlertEnterCity::ticked() const { return box_ && box_->selectedStauts(); }

void ABAlertEnterCity::open(int city_id, Enter enter) {
  // The action runs inside this call here, but after open has returned when the dialog is used.
  if (isAuto) return enter(city_id);
  const auto content = make<ABAlertEnterCity>();
  ABAlertParts::confirm(kKind, kFolder, content,
                        {.ok = true,
                         .onOk =
                             [content = Weak<ABAlertEnterCity>(content), city_id, enter] {
                               // The weak handle may be empty by now; then isAuto keeps its value
                               // and the entry still goes ahead.
                               if (const auto shown = content.lock()) isAuto = shown->ticked();
                               enter(city_id);
                             },
                         .cancel = true});
}
