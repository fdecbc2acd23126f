// The alliance wars' last-result windows, which the alliance's activity list opens.
#include "app/Wiring.h"
#include "view/scene/xiangyangkill/ResultShow.h"
#include "view/ui/alliance/AlliancePorts.h"
#include "view/ui/xiangyangkillaward/BiddingResult.h"

namespace {

const Wiring kAllianceWars([] {
  AlliancePorts::resultShow.wire([] { make<ResultShow>(); });
  AlliancePorts::biddingResult.wire([](const Value& rows) { make<BiddingResult>(rows); });
});

}  // namespace
