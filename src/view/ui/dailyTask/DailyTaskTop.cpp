/*
 * Lays out the bar and makes its token icon and exchange button known to the guide. The
 * constructor registers both under fixed keys with the mask data and adds two guide points;
 * dispose takes the same keys and points back. Whatever is registered in one must be cleared in
 * the other.
 */
#include "view/ui/dailyTask/DailyTaskTop.h"

#include "ui/button/PSwfLoaderButton.h"
#include "view/guide/GuideManager.h"
#include "view/guide/GuideMaskTxtData.h"
#include "view/ui/dailyTask/DailyTask.h"
#include "view/ui/dailyTask/TokenCount.h"

namespace {

constexpr Point kHintAt{40, 66};
constexpr Point kTokenAt{560, 70};
constexpr Point kExchangeAt{770, 62};
constexpr char kTokenKey[] = "103403_1";
constexpr char kExchangeKey[] = "103404_1";

}  // namespace

DailyTaskTop::DailyTaskTop() : RSprite(true) {
  DailyTask& panel = DailyTask::getInstance();
  addPicture(kHintAt, panel.bigImages(), "小提示");
  const auto tokens = addAt<TokenCount>(kTokenAt);
  const auto exchange = addAt<PSwfLoaderButton>(kExchangeAt, StatePaths::numbered("assets/images/button/btn_dui"),
                                                [] { DailyTask::getInstance().changeUI(DailyTask::UI_EXCHANGE); });
  GuideMaskTxtData& masks = GuideMaskTxtData::getInstance();
  // Only the icon is registered, not the whole TokenCount, so the count beside it is no part of
  // the target.
  masks.regist(tokens->icon(), kTokenKey);
  masks.regist(exchange, kExchangeKey);
  GuideManager::getInstance().registerTargets(*this, {{nullptr, DailyTask::kGuide, DailyTask::kTokenPoint},
                                                      {nullptr, DailyTask::kGuide, DailyTask::kExchangePoint}});
}

void DailyTaskTop::dispose() {
  // The mask registry is a singleton that outlives this bar, so its entries are removed before the
  // base class takes the children down.
  GuideMaskTxtData& masks = GuideMaskTxtData::getInstance();
  masks.clearKey(kTokenKey);
  masks.clearKey(kExchangeKey);
  GuideManager::getInstance().clear({DailyTask::kTokenPoint, DailyTask::kExchangePoint});
  RSprite::dispose();
}
