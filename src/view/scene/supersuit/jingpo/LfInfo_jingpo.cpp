#include "view/scene/supersuit/jingpo/LfInfo_jingpo.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "gpu/button/STabPanel3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "platform/data/Strings.h"
#include "view/scene/supersuit/com/ComSilverGold.h"
#include "view/scene/supersuit/com/ComStone.h"
#include "view/scene/supersuit/com/VisitInstance.h"
#include "view/scene/supersuit/model/HuoluData.h"
#include "view/scene/supersuit/model/StoneDataManger.h"
#include "view/scene/supersuit/model/SuperSuitDataManager.h"

namespace {

enum Text { kPay = 21023, kChance = 23025 };

constexpr Point kFirstAmberAt{10, 0};
constexpr double kRowPitch = 45;
constexpr double kBalancesX = 150;
constexpr Point kTipAt{0, 145};
constexpr double kFirstPriceY = 160;
// A row holds the price and, under it, the chance: the paper grows down to the last row's chance.
constexpr double kPricePitch = 58;
constexpr double kPriceAbove = 2, kChanceBelow = 29;
constexpr double kPaperBelowRows = 8, kChanceHeight = 26;
constexpr double kRadioX = 6;
constexpr double kPayX = 44;
constexpr double kIconX = 82;
constexpr double kPriceX = 118;
constexpr double kAfterPay = 4, kPaperMargin = 10;  // The chance stands under the price: the column is narrow.

constexpr const char* kIcons[] = {"assets/images/img/icon_silver_small.png", "assets/images/img/icon_gold_small.png",
                                  "assets/images/img/icon_qnhbz_small.png"};

}  // namespace

LfInfo_jingpo& LfInfo_jingpo::getInstance() { return visitInstance<LfInfo_jingpo>(); }

void LfInfo_jingpo::init() {
  for (int kind = 1; kind <= 3; ++kind) {
    const Point at = kFirstAmberAt + Point(0, (kind - 1) * kRowPitch);
    ambers_.push_back(addAt<ComStone>(at, StoneDataManger::amberKey(1, kind)));
    comPoints_.push_back(localToDesign(at));
  }
  addAt<ComSilverGold>({kBalancesX, 0}, ComSilverGold::kSilver);
  addAt<ComSilverGold>({kBalancesX, kRowPitch}, ComSilverGold::kGold);
  addAt<ComStone>({kBalancesX, 2 * kRowPitch}, StoneDataManger::SHENFU);
  const auto paper = addAt<CImageTextture3D>(kTipAt, _atalas->texture("晶珀合成/小提示"));

  payments_ = add<STabPanel3D>([this](const std::string& type) { costType_ = Value(type).toInt(); });
  for (int payment = kSilver; payment <= kShenfu; ++payment) {
    const double y = kFirstPriceY + (payment - 1) * kPricePitch;
    payments_->addTabTexture(_atalas->texture("晶珀合成/select1"), _atalas->texture("晶珀合成/select2"),
                             std::to_string(payment), kRadioX, y);
    addPriceRow(payment, y, paper->width());
  }
  const double rowsEnd = kFirstPriceY + 2 * kPricePitch + kChanceBelow + kChanceHeight + kPaperBelowRows;
  paper->setHeight(std::max(paper->height(), rowsEnd - kTipAt.y));
}

// Written once: a price list shorter than three entries leaves the rows it lacks without a price.
// The icon and the price follow the caption however long a language makes it, and the chance below them keeps on the
// paper, set smaller where it must.
void LfInfo_jingpo::addPriceRow(int payment, double y, double paperWidth) {
  const Value& prices = SuperSuitDataManager::getInstance().get_blood_cost();
  const auto pay = addAt<CText3D>({kPayX, y + 6}, Lan::t(kPay), 0x530E06, 20, true);
  const double iconX = std::max(kIconX, kPayX + pay->textWidth() + kAfterPay);
  addAt<CImage3D>({iconX, y}, kIcons[payment - 1])->setMouseEnabled(false);
  if (!prices.has(payment - 1)) return;
  const Value& entry = prices[payment - 1];
  const std::string price =
      payment == kSilver ? RTools::numToWan(static_cast<int64_t>(entry["key"].toNumber())) : entry["key"].toString();
  const double priceX = iconX + (kPriceX - kIconX);
  addAt<CText3D>({priceX, y - kPriceAbove}, price, 0xE60000, 22, true);
  const auto chance = addAt<CText3D>({priceX, y + kChanceBelow},
                                     Lan::t(kChance, concat(entry["value"].toString(), "%")), 0x530E06, 18, true);
  // Under the price where it fits, and from the row's caption where a language makes it longer.
  const double right = paperWidth - kPaperMargin;
  if (priceX + chance->textWidth() > right) chance->setX(kPayX);
  const double room = right - chance->x();
  if (chance->textWidth() > room) chance->setScale(room / chance->textWidth());
}

void LfInfo_jingpo::resetUIData() {
  costType_ = kSilver;
  payments_->selectTabType(std::to_string(kSilver));
  if (!_data) return;
  for (int kind = 1; kind <= 3; ++kind) ambers_[kind - 1]->setType(StoneDataManger::amberKey(_data->node, kind));
}

Point LfInfo_jingpo::comPoint(int kind) const {
  return kind >= 1 && kind <= std::ssize(comPoints_) ? comPoints_[kind - 1] : Point();
}

void LfInfo_jingpo::dispose() {
  LfInfoBase::dispose();
  costType_ = kSilver;
  ambers_.clear();
  comPoints_.clear();
  payments_.reset();
  forgetInstance(this);
}
