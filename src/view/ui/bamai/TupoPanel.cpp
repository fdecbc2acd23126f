#include "view/ui/bamai/TupoPanel.h"

#include <algorithm>

#include <cmath>

#include "core/Lan.h"
#include "model/UserDataManager.h"
#include "ui/button/PBmpButton.h"
#include "ui/checkBox/RBmpCheckBox.h"
#include "ui/message/RCircleLoading.h"
#include "ui/message/SFloatTextEff.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/bamai/BamaiUI.h"
#include "view/ui/bamai/ItemCostYuanqi.h"

namespace {

constexpr char kService[] = "UserBookService.tupo";
constexpr char kInfo[] = "UserBookService.getInfo";
constexpr uint32_t kTextChance = 32024;
constexpr uint32_t kTextDone = 32022;
constexpr uint32_t kTextFailed = 32023;
constexpr uint32_t kInk = 0x4A2A12;
constexpr double kRowPitch = 56;
constexpr double kPriceX = 50;
// The chances end clear of the paper's right edge, which lies at 340, on the right edge of a screen of the panel's
// size: they are set smaller where they are wider than that room, as a chance with decimals may be.
constexpr double kChanceX = 195, kChanceRight = 328;
const LabelStyle kChance{.color = kInk, .size = 20, .width = kChanceRight - kChanceX, .align = TextAlign::Right};
constexpr Point kButtonAt{90, 120};
constexpr double kChanceGap = 8;

// A chance keeps to the room between its price, however long a language makes the price's caption, and its end.
void fitChance(TextField& chance, const DisplayObject& price) {
  chance.setShrinkWidth(kChanceRight - std::max(kChanceX, price.x() + price.width() + kChanceGap));
}

}  // namespace

TupoPanel::TupoPanel() : RSprite(true) {
  const Ref<CBigImages>& sheet = BamaiUI::GetInstance().bigImages();
  const auto boxes = [&](double y) {
    return addAt<RBmpCheckBox>({0, y}, sheet->getBitmapData("check1"), sheet->getBitmapData("check2"));
  };
  const auto ordinary = boxes(0);
  ordinary->setSelected(true);
  ordinary->setMouseEvent(false, InputOff::kChosen);  // The ordinary way is always taken.
  ordinaryPrice_ = addAt<ItemCostYuanqi>({kPriceX, 6});
  ordinaryChance_ = addLabel({kChanceX, 6}, Lan::t(kTextChance, 75), kChance);
  certain_ = boxes(kRowPitch);
  certainPrice_ = addAt<ItemCostYuanqi>({kPriceX, kRowPitch + 6});
  certainChance_ = addLabel({kChanceX, kRowPitch + 6}, Lan::t(kTextChance, 100), kChance);
  fitChance(*ordinaryChance_, *ordinaryPrice_);
  fitChance(*certainChance_, *certainPrice_);
  addAt<PBmpButton>(kButtonAt, sheet, "btn_tp", [this] { send(); });
}

void TupoPanel::updateData(int price, double chance, int stepId, const std::string& name) {
  stepId_ = stepId;
  name_ = name;
  ordinaryPrice_->updateCost(price);
  certainPrice_->updateCost(price * 2);
  ordinaryChance_->setText(Lan::t(kTextChance, std::round(chance * 10000) / 100));
  fitChance(*ordinaryChance_, *ordinaryPrice_);
  fitChance(*certainChance_, *certainPrice_);
  certain_->setSelected(false);
}

int TupoPanel::kind() const { return certain_->selected() ? 2 : 1; }

void TupoPanel::send() {
  const auto answered = guard([this, name = name_](const Value& content) {
    if (content["success"].toInt() != 1) return SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextFailed, name));
    SFloatTextEff::getInstance().addNormalFloat(Lan::t(kTextDone, name));
    RCircleLoading::send(kInfo, {playerId(), 0}, {.success = [redraw = guard([](const Value& info) {
                                                                BamaiUI::GetInstance().callBack(kInfo, info);
                                                              })](const Value& info) { redraw(info); }});
  });
  RCircleLoading::send(kService, {playerId(), stepId_, kind()}, {.success = answered});
}
