/*
 * Keeps the table of answers whose drop records are only shown, and finds a request's rows in it.
 * Each row joins a request to a part of its answer and to the reason why that part gives nothing.
 * shownPaths() walks the whole table and collects the path of every row that matches, so one
 * request may have several parts that only show. The table is fixed once built, and nothing here
 * looks at an answer: the paths are handed to the caller, who has to apply them.
 */
#include "standin/ShownAwards.h"

namespace standin {

// The table is built at the first call and lives until the program ends, so the reference may be
// kept. Being local to the function, it is also ready for code that runs while file-level objects
// are still being constructed, such as the handlers that register themselves. The rows hold bare
// pointers, which is sound only as long as they point to string literals: a row made from a
// temporary std::string would be left pointing at freed text.
const std::vector<ShownAward>& shownAwards() {
  // Keep a path as narrow as the answer allows. MonthRewardService.getDraw both gives a prize and
  // shows the other boxes, so its row names "draw_drop" alone; with "" there, the prize given
  // would count as merely shown too. PackageService.doUse likewise exempts only
  // "result.drop_need", two keys deep, because the rest of that answer may hold what the chest
  // gave. A request that hands its award out, such as DayGiftService.buy, has no row. The order of
  // the rows matters only for the order in which shownPaths() returns them.
  static const std::vector<ShownAward> kShown = {
      {"AchieveService.getInfo", "", "each achievement's award, taken one by one with AchieveService.receive"},
      {"ActivityService.firstPayPage", "",
       "what the first-charge gift holds, claimed with ActivityService.firstPayReward"},
      {"ActivityYunYingService.getInfo", "",
       "the event's tiers and their awards, each claimed with ActivityYunYingService.getReward"},
      {"AllianceActivityService.fishTop", "", "the pond's ranking and the prizes of its places"},
      {"AllianceActivityService.inFish", "",
       "the pond's activity tiers, whose awards come with the catch that reaches them"},
      {"AllianceBattleService.getLastRankInfo", "", "the city battle's last ranking and each place's prize"},
      {"BattleReportService.scripts", "", "the stand-in's own fight scripts, which the client never asks for"},
      {"ChristmasService.getInfo", "", "the tree's awards for the whole server, before they are given"},
      {"ChristmasService.getTop", "", "a ranking's prize table"},
      {"ChristmasService.getTotalTop", "", "a ranking's prize table"},
      {"DailyActivityService.activityExchange", "",
       "the exchange's offers, each taken with DailyActivityService.doExchange"},
      {"DayGiftService.newGift", "", "the day's gift before it is bought with DayGiftService.buy"},
      {"ExchangeService.getExchangeInfo", "", "the exchange's offers, each taken with ExchangeService.receiveDrop"},
      {"FlowerService.giveFlowerFast", "drop", "what each bouquet gives its giver, before one is given"},
      {"FlowerService.getInfo", "", "the tree's award before it is claimed with FlowerService.treeAward"},
      {"FurnaceService.suitStoreInit", "", "the suit store's goods, bought with FurnaceService.suitStoreBuy"},
      {"GemService.topPage", "", "a ranking's prize table"},
      {"GirlService.initPk", "", "what each stage of the chapter may drop, before it is fought"},
      {"GirlService.stageLadder", "", "what each stage of the chapter may drop, before it is fought"},
      {"GirlService.storeInfo", "", "the market's goods, bought with GirlService.exchange"},
      {"GuanqiaService.getGuanqia", "", "what the stage may drop, before it is fought"},
      {"GuanqiaService.roamingBosses", "", "what each roaming boss may drop, before he is fought"},
      {"InnService.friend", "return_in_1", "a gift that the player may send back to the friend who visits"},
      {"InnService.friend", "return_in_2", "a gift that the player may send back to the friend who visits"},
      {"LadderService.showRankAward", "", "the ladder's prize table, claimed with LadderService.receiveAwards"},
      {"LuckyService.getInfo", "", "the scratch tickets' prizes, before a ticket is scratched"},
      {"MonthRewardService.getDraw", "draw_drop", "the boxes that the draw may open, beside what it gave"},
      {"MonthRewardService.receive", "info", "the sign-in's awards for the days to come, beside what it gave"},
      {"MonthRewardService.show", "", "the sign-in's awards for the days to come"},
      {"MsgService.getMsgInfo", "", "a letter's attachments, taken apart when the letter is opened for them"},
      {"MsgService.getMsgList", "", "the letters' attachments, taken apart when each is opened for them"},
      {"NewYearService.awardList", "", "the bangers' prize table"},
      {"NewYearService.open", "", "what other players found, in the notices"},
      {"PackageService.getPackageList", "", "what a locked chest needs to open: a price, not a gain"},
      {"PackageService.doUse", "result.drop_need", "what opening a locked chest took: a price, not a gain"},
      {"PetService.inPetHill", "", "what the pet hill may hold and what its store asks"},
      {"PetService.petStore", "", "the prices of the pet store"},
      {"QixiService.xyQixi", "", "the festival's prize tables"},
      {"RecruitService.getGraspInfo", "", "what the grasp may bring, before it is made"},
      {"RouletteService.choujiang", "",
       "the wheel's prizes wait in its bag, taken out with RouletteService.bagTakenOut"},
      {"RouletteService.topPage", "", "a ranking's prize table"},
      {"RouletteService.xyRoulette", "", "the wheel's prizes and other players' wins"},
      {"ServerGoldCostService.inAllRank", "", "a ranking's prize table"},
      {"ServerGoldCostService.inHistoryRank", "", "a ranking's prize table"},
      {"ServerGoldCostService.inHourRank", "", "a ranking's prize table"},
      {"ServerGoldCostService.inTotalRank", "",
       "the spending tiers and their awards, each claimed with ServerGoldCostService.getAward"},
      {"ServerPkService.firstReward", "",
       "the tournament's first-place awards, claimed with ServerPkService.getFirstReward"},
      {"ServerPkService.inLevelGroup", "", "the champion's prize table"},
      {"ServerPkService.inServer", "", "each round's prize table"},
      {"ServerPkService.rankTop", "", "a ranking's prize table, claimed with ServerPkService.getRankTop"},
      {"ServerPkService.serverTop", "", "a ranking's prize table"},
      {"ServerPkService.supportTop", "", "a ranking's prize table"},
      {"ShippingService.moneyTop", "", "a ranking's prize table, claimed with ShippingService.getMoneyTopAward"},
      {"ShippingService.shareTop", "", "a ranking's prize table, claimed with ShippingService.getShareTopAward"},
      {"ShippingService.startSeaway", "result.drop",
       "the voyage's award, shown as the ship leaves and given as it arrives, by ShippingService.showShipping"},
      {"StoryService.getNewStory", "", "what the chapter's stages may drop and its award, before they are won"},
      {"StoryService.getStoryStatus", "", "what the chapter's stages may drop, before they are won"},
      {"StoryService.showChapterAward", "", "the chapter's award, claimed with StoryService.getChapterAward"},
      {"TowerService.floorRewards", "", "what each pagoda floor pays, as the stand-in's own table, never asked for"},
      {"TowerService.getGrapReport", "", "the grab log's awards, each claimed with TowerService.getGrapAwards"},
      {"TowerService.marketPage", "", "the pagoda market's goods, bought with TowerService.marketBuy"},
      {"WendaService.wenDa", "", "the survey's award, given with its answers by WendaService.submitWenda"},
      {"ZhixianService.inZhixian", "",
       "what each quest's one-key run brings, claimed with ZhixianService.getZhixianAward"},
      {"XinfaService.confirmRecycleDizi", "award",
       "what giving up trained heroes returns, asked before XinfaService.recycleDizi hands it out"},
      {"YuandanService.Yuandan", "", "the flag's prizes, before it is shaken"},
      {"YuandanService.topPage", "", "a ranking's prize table"},
  };
  return kShown;
}

// An empty list and a list holding an empty path mean opposite things. DayGiftService.buy has no
// row and gives an empty list: nothing in its answer is exempt. GemService.topPage gives one path,
// "": the whole answer only shows. InnService.friend gives two, "return_in_1" and "return_in_2",
// and the rest of its answer counts as given.
std::vector<std::string> shownPaths(const std::string& request) {
  std::vector<std::string> paths;
  for (const ShownAward& shown : shownAwards()) {
    // The whole name is compared, upper and lower case included, so a misspelt row matches nothing
    // and raises no error. The path is copied into a std::string, and the result does not depend
    // on the table.
    if (request == shown.request) paths.emplace_back(shown.path);
  }
  return paths;
}

}  // namespace standin
