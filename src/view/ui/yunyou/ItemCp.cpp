#include "view/ui/yunyou/ItemCp.h"

#include <cmath>

#include "core/rtools/Colors.h"
#include "core/rtools/Html.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "ui/base/RFilter.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "view/ui/yunyou/YunYouUI.h"

namespace {

constexpr double kTravel = 20;
constexpr Point kIconBgAt{10, 5};
constexpr Point kIconAt{45, 20};
constexpr Point kNameAt{155, 20};
constexpr double kLevelFromName = 165;
// A name that would be set smaller than this to keep clear of its level goes on two lines of this size.
constexpr double kSmallestName = 17;
constexpr double kOwnedBelowName = 40;
constexpr uint32_t kLevelColor = 0xE60000;

}  // namespace

int ItemCp::turnIDOf(const std::string& turnTo) {
  if (turnTo.empty()) return 0;
  const std::vector<std::string> fields = split(split(turnTo, "|").front(), "_");
  if (fields.size() < 2 || fields[1].empty()) return 0;
  for (const char c : fields[1]) {
    if (c < '0' || c > '9') return 0;
  }
  return Value(fields[1]).toInt();
}

ItemCp::ItemCp() {
  on(Mouse::kDown, [this] { press(); });
  on(Mouse::kUp, [this] { release(); });
  on(Mouse::kRollOut, [this] {
    pressedX_.reset();
    if (pressed_) pressed_->setVisible(false);
  });
}

int ItemCp::turnID() const {
  if (isNull()) return 0;
  const auto item = getTb<MatterTb>(data()["id"]);
  return item ? turnIDOf(item->turn_to) : 0;
}

void ItemCp::render() {
  // A blueprint whose first source names no region leads nowhere, so its card takes no tap; its icon still opens the
  // item's tip.
  setMouseEnabled(turnID() > 0, isNull() ? InputOff::kEmpty : InputOff::kGreyed);
  disposeChildren();
  pressed_ = nullptr;
  icon_ = nullptr;
  // A card that leads nowhere is drawn greyed, as it takes no tap.
  const auto plate = addAt<Bitmap>({}, YunYouUI::itemBMD1);
  if (!isNull() && turnID() <= 0) plate->setFilter(RFilter::COLOR_MATRIX_BW);
  pressed_ = addAt<Bitmap>({}, YunYouUI::itemBMD2);
  pressed_->setVisible(false);
  if (isNull()) return;
  const auto item = getTb<MatterTb>(data()["id"]);
  if (!item) return;
  YunYouUI& window = YunYouUI::getInstance();
  addChild(window.getB("残片弹窗/iconBG"), kIconBgAt);
  icon_ = addAt<ItemMatterTbBox>(kIconAt, item, 0, 0, 5);
  addLabel(kNameAt, RTools::plainInColor(item->name(), RTools::getHTMLColor(item->colors)),
           {.size = 26, .bold = true, .width = kLevelFromName - 5, .twoLinesBelow = kSmallestName});
  addLabel(kNameAt + Point(kLevelFromName, 0), concat("Lv:", item->need_user_npc_level), {.color = kLevelColor});
  const auto owned = addChild(window.getB("残片弹窗/已拥有"), kNameAt + Point(-5, kOwnedBelowName));
  const double percent = data()["percent"].toNumber();
  addAt<CBmpNumLoad>({owned->bounds().right() + 4, owned->y()}, concat(percent, "%"), percent >= 100 ? 1 : 0);
}

void ItemCp::press() {
  if (icon_ && icon_->hitTestPoint(Stage::get().pointer(), false)) return;
  if (pressed_) pressed_->setVisible(true);
  pressedX_ = mouse().x;
}

void ItemCp::release() {
  if (pressed_) pressed_->setVisible(false);
  if (!pressedX_) return;
  const double moved = std::abs(mouse().x - *pressedX_);
  pressedX_.reset();
  if (moved <= kTravel) emit(ITEM_CP_CLICK);
}
