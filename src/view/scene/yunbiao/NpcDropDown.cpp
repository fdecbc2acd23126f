/*
 * Lays out the tip plate with its arrow, two amounts and a button, and keeps the last event given
 * to update() because the button needs its pk_id later. update() may run again for another robber
 * on the same panel; replay() reads whatever event_ holds when the button is tapped.
 */
#include "view/scene/yunbiao/NpcDropDown.h"

#include "core/GameManager.h"
#include "core/rtools/Format.h"
#include "core/scene/Screens.h"
#include "platform/data/Strings.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/base/RFilter.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/grid9/PGrid9BasicPanel.h"

namespace yunbiao {
namespace {

// Leaves room for the arrow above the plate, which then ends at 17 + 165 = 182.
constexpr double kPanelTop = 17;
constexpr uint32_t kLineColor = 0xE60000;

}  // namespace

NpcDropDown::NpcDropDown() : RSprite(true) {
  addAt<PGrid9BasicPanel>({0, kPanelTop}, kSize.width, kSize.height, Padding(10), "assets/images/img/img_tips.png",
                          "img_tips");
  addImage({kSize.width / 2 - 12, 0}, "assets/images/img/img_arrow");
  silver_ = addAt<CAssetsTFText>({16, kPanelTop + 16}, "", 0, 0, kLineColor, 24);
  credit_ = addAt<CAssetsTFText>({16, kPanelTop + 56}, "", 0, 0, kLineColor, 24);
  // Red on the tip's dark plate reads by the pale glow.
  silver_->setFilter(RFilter::GLOW_PALE);
  credit_->setFilter(RFilter::GLOW_PALE);
  addAt<PSwfLoaderButton>({40, kPanelTop + 98},
                          StatePaths{"assets/images/button/btn_report1.png", "assets/images/button/btn_report2.png",
                                     "assets/images/button/btn_report3.png"},
                          [this] { replay(); });
}

void NpcDropDown::update(const Value& event) {
  event_ = event;
  // Silver goes through RTools::numToWan, while credit is written out as a whole number.
  silver_->update(concat("{silver}", RTools::numToWan(event["silver"].toNumber())), kLineColor, 24);
  credit_->update(concat("{credit}", event["credit"].toInt()), kLineColor, 24);
}

void NpcDropDown::replay() {
  // No event means no pk_id to open; dispose() brings event_ back to null.
  if (event_.isNull()) return;
  Screens::open(GameManager::PK, Value::object({{"pkID", event_["pk_id"]},
                                                {"type", "yunbiao_scene"},
                                                {"phptype", 4},
                                                {"showAddAward", "not_showAddAward"}}));
}

void NpcDropDown::dispose() {
  RSprite::dispose();
  event_ = nullptr;
}

}  // namespace yunbiao
