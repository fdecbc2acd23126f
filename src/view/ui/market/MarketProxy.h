// The market's requests: each under the busy indicator, with the answer handed to the panel.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Ref.h"
#include "platform/data/Value.h"
#include "server/CallHandlers.h"
#include "view/ui/market/MarketList.h"

class MarketProxy {
 public:
  static constexpr char GET_LIST[] = "JianghuMarketService.getList";
  static constexpr char REFRESH[] = "JianghuMarketService.refresh";
  static constexpr char BUY[] = "JianghuMarketService.buy";

  // [uid] followed by `extra`.
  void request(const std::string& name, const Value::List& extra, CallHandlers handlers);
  void dispose() { marketList.reset(); }

  std::optional<MarketList> marketList;
};
