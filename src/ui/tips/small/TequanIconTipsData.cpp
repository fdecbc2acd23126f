/*
 * Shows a privilege's name and description and, if it is gray, a button that opens the store at
 * that privilege. The row is looked up once, in the constructor; without a row, update() adds
 * nothing to what the base class does.
 */
#include "ui/tips/small/TequanIconTipsData.h"

#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/shop/TequanTb.h"
#include "ui/button/CommonButtons.h"
#include "ui/tips/RTips.h"

namespace {

constexpr uint32_t kPrivilegeName = 15020;

}  // namespace

TequanIconTipsData::TequanIconTipsData(int id, bool gray) : privilege_(getTb<TequanTb>(id)), gray_(gray) {
  isShowCloseBtn = true;
}

void TequanIconTipsData::update() {
  RTipsData::update();
  if (!privilege_) return;
  for (const std::string& text : {Lan::t(kPrivilegeName, privilege_->name), privilege_->miaoshu}) {
    addTF(text, kMargin, 0, COLOR_TXT_WHITE, kTextSize, true, true);
  }
  if (!gray_) return;
  // The id is copied into the handler, so a press does not have to read it from this tip.
  addLoaderBtn({CommonButtons::named("btn_open_tequan", "_disabled"), [id = privilege_->id] {
                  Screens::open(GameManager::DADIAN, Value::object({{"openTequanID", id}}));
                  RTips::getInstance().hide();
                }});
}
