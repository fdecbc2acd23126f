// The four counters of the sea trade that every voyage screen shows: voyage tokens, cargo load, trade tickets and
// price-control cards. They last as long as the client; each change raises VOYAGE_DATA_CHANGE, after which the
// widgets read them again.
#pragma once

#include <string_view>

#include "platform/base/Object.h"

class VoyageDataManager : public Object {
 public:
  static constexpr char HANGHAILING[] = "hanghailing";
  static constexpr char ZAIZHONG[] = "zaizhong";
  static constexpr char TYPE_TICKETS[] = "type_tickets";
  static constexpr char TYPE_CTRL_TICKETS[] = "type_ctrl_tickets";
  static constexpr EventType<> VOYAGE_DATA_CHANGE{"voyage_data_change"};

  static VoyageDataManager& getInstance() { return singleton<VoyageDataManager>(); }

  // An unknown key changes nothing, but the change is still announced. The whole-number counters drop fractions.
  void updateSingle(std::string_view key, double value);
  void updateSingleAdd(std::string_view key, double change);

  int hanghailing = 0;
  int zaizhong = 0;
  double tickets = 0;
  int ctrlTickets = 0;

 private:
  // Nothing for an unknown key.
  void store(std::string_view key, double value, bool add);
};
