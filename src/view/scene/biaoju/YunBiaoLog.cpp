/*
 * Shows one escort's takings, its start time and a row of robbery cards in an alert panel. The
 * constructor builds the parts with zero amounts and, given a record, lets bind() write over them.
 * bind() turns the two lists of the answer into one vector of LogData, from which the summary, the
 * number of cards and the width of the scroller all follow.
 */
#include "view/scene/biaoju/YunBiaoLog.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "platform/data/Strings.h"
#include "ui/alert/PAlertPanel.h"
#include "ui/amounts/CAssetsTFText.h"
#include "ui/base/TimeOfDay.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/loaders/CImageCache.h"
#include "ui/scroll/SHSimpleScroll.h"
#include "view/scene/biaoju/ItemLog.h"

using namespace biaoju;

namespace {

constexpr int kWidth = 875;
constexpr int kHeight = 580;
constexpr uint32_t kSummaryText = 13045;
constexpr char kRed[] = "#E60000";
constexpr char kBlue[] = "#005a8d";
constexpr uint32_t kAmountColor = 0x530E06;
constexpr Point kFrameAt{37, 130};
constexpr Size kFrame{800, 345};
constexpr Point kRowAt{47, 145};
constexpr Size kRow{780, 315};

}  // namespace

void YunBiaoLog::open(const Value& record) {
  PAlertPanel::showMyPanel(kKind, make<YunBiaoLog>(record), kWidth, kHeight,
                           {.title = "assets/images/ui/biaoju/log/title_log.png"});
}

YunBiaoLog::YunBiaoLog(const Value& record) : RSprite(true) {
  addAt<PGrid9BasicPanel>(kFrameAt, kFrame.width, kFrame.height, Padding(10), "assets/images/img/bg_scale9.png",
                          "bg_scale9");
  addAt<CImageCache>({40, 80}, "assets/images/ui/biaoju/log/font_get.png");
  silver_ = addAt<CAssetsTFText>({140, 82}, "{silver}0", 0, 0, kAmountColor, 22);
  credit_ = addAt<CAssetsTFText>({300, 82}, "{credit}0", 0, 0, kAmountColor, 22);
  addAt<CImageCache>({470, 80}, "assets/images/ui/biaoju/log/font_time.png");
  // The moment the escort set out, not a time left.
  startTime_ = addLabel({570, 84}, "", {.color = 0x00538D, .size = 22, .bold = true});
  TimeOfDay::declare(*startTime_);
  cards_ = make<RSprite>(true);
  scroller_ = addAt<SHSimpleScroll>(kRowAt, kRow.width, kRow.height, cards_);
  addAt<CImageCache>({40, 492}, "assets/images/img/gantanhao.png");
  summary_ = addLabel({80, 490}, "", {.color = 0x530E06, .size = 20, .width = 780, .wrap = true});
  writeSummary(0, 0);
  if (!record.isNull()) bind(record);
}

// The two halves of the record stand alone: without "biaoju" the zeros and the empty time stay,
// and without "biaoju_log" the summary keeps its zeros and the row stays bare.
void YunBiaoLog::bind(const Value& record) {
  if (const Value& escort = record["biaoju"]; !escort.isNull()) {
    silver_->update(concat("{silver}", RTools::numToWan(escort["silver"].toNumber())), kAmountColor, 22);
    credit_->update(concat("{credit}", RTools::numToWan(escort["credit"].toNumber())), kAmountColor, 22);
    startTime_->setHtml(escort["start_time"].toString());
  }
  const Value& log = record["biaoju_log"];
  if (log.isNull()) return;
  std::vector<LogData> robberies;
  // The order of the pairs puts the gains first in the row. The kind comes from the list's name,
  // as LogData reads no type from its entry.
  for (const auto& [list, kind] : {std::pair{"zd", LogData::kGain}, std::pair{"bd", LogData::kLoss}}) {
    for (const Value& entry : log[list]) {
      robberies.emplace_back(entry);
      robberies.back().type = kind;
    }
  }
  // The rest are losses: 3 entries in "zd" and 2 in "bd" make 5 robberies, and 5 - 3 leaves 2.
  const int gains = static_cast<int>(log["zd"].size());
  writeSummary(gains, static_cast<int>(robberies.size()) - gains);
  if (robberies.empty()) {
    addAt<CImageCache>({kRowAt.x + 180, kRowAt.y + 50}, "assets/images/ui/biaoju/log/img_none.png");
    return;
  }
  // Two robberies still make four cards, at 0, 220, 440 and 660, and the last two get nullopt. Six
  // robberies make six cards and no empty one.
  const int count = std::max<int>(kMinCards, static_cast<int>(robberies.size()));
  for (int i = 0; i < count; ++i) {
    const auto card = cards_->addAt<ItemLog>({kCardStep * i, 0});
    card->update(i < static_cast<int>(robberies.size()) ? std::optional(robberies[i]) : std::nullopt);
  }
  // Four cards give 220 * 4 - 10 = 870, which is 10 past the last card's edge at 660 + 200 and
  // more than the 780 in view.
  scroller_->updateContentWidth(rowWidth(count));
}

void YunBiaoLog::writeSummary(int gains, int losses) {
  summary_->setHtml(Lan::t(kSummaryText, kRed, gains, kRed, losses, kBlue));
}
