/*
 * Tells SystemEventManager which class belongs to which window id of GameManager. Each line passes
 * a class as a template argument and an id as the value, under one of two kinds, scene or panel.
 * Application::start calls the function before the first sprite goes on the stage, so the table is
 * complete before start-up reaches the login. Several classes stand under two ids, so a change to
 * one of them can show in more than one place.
 */
#include "app/Registry.h"

#include "core/GameManager.h"
#include "core/scene/SystemEventManager.h"
#include "view/scene/WorldScene.h"
#include "view/scene/achievement/AchievementScene.h"
#include "view/scene/achievement/AchievementScene_Biaozhangtang.h"
#include "view/scene/achievement/AchievementScene_Tiangongfang.h"
#include "view/scene/allianceBattle/AllianceBattleScene.h"
#include "view/scene/animalvalley/AnimalValleyScene.h"
#include "view/scene/archery/ArcheryScene.h"
#include "view/scene/assassination/AssassinationScene.h"
#include "view/scene/bamai/BaMaiScene.h"
#include "view/scene/banger/BangerScene.h"
#include "view/scene/baozipu/BaozipuScene.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/biaoju/BiaojuScene.h"
#include "view/scene/celebrity/CelebrityCityScene.h"
#include "view/scene/celebrity/CelebrityHouseScene.h"
#include "view/scene/city/MainCityScene.h"
#include "view/scene/discovery/DiscoveryScene.h"
#include "view/scene/exchangeDizi/ExchangeDiziScene.h"
#include "view/scene/exchangeDizi/panel/QixiaComeBackView.h"
#include "view/scene/feeder/FeederMapScene.h"
#include "view/scene/feeder/FeederScene.h"
#include "view/scene/formation/FormationScene.h"
#include "view/scene/fwqWarScene/FWQwarScene.h"
#include "view/scene/hospital/HospitalScene.h"
#include "view/scene/huashanTop/HuashanTop.h"
#include "view/scene/huashanlj/HuaShanLJScene.h"
#include "view/scene/library/LibraryScene.h"
#include "view/scene/newHotel/NewHotelScene.h"
#include "view/scene/pagoda/PagodaScene.h"
#include "view/scene/qixi/QixiScene.h"
#include "view/scene/qizhen/QizhenduihuanScene.h"
#include "view/scene/recruit/NowRecruitScene.h"
#include "view/scene/rescuegirls/RescueGirlsScene.h"
#include "view/scene/skillSealed/SkillSealedScene.h"
#include "view/scene/story/stage/MainLineScene.h"
#include "view/scene/supersuit/SuperSuitScene.h"
#include "view/scene/teamInstance/TeamInstanceScene.h"
#include "view/scene/voyage/VoyageScene.h"
#include "view/scene/voyage/boats/VoyageBoatUI.h"
#include "view/scene/voyage/drunkery/VoyageDrunkeryUI.h"
#include "view/scene/voyage/exchange/VoyageExchangeUI.h"
#include "view/scene/voyage/harbor/HarborScene.h"
#include "view/scene/voyage/jiaoyi/VoyageJiaoyiUI.h"
#include "view/scene/voyage/mainScene/VoyageMainScene.h"
#include "view/scene/voyage/map/MapShowScene.h"
#include "view/scene/voyage/sailing/SailingScene.h"
#include "view/scene/voyage/shandao/ShanDaoUI.h"
#include "view/scene/voyage/treasure/VoyageTreasureUI.h"
#include "view/scene/voyage/xingshang/VoyageXingShangUI.h"
#include "view/scene/worldboss/WorldBossScene.h"
#include "view/scene/wulinyouxue/WulinYouxueScene.h"
#include "view/scene/xiangyangkill/XiangYangKillScene.h"
#include "view/scene/yunbiao/YunbiaoScene.h"
#include "view/ui/AllianceBattleBiddingUI.h"
#include "view/ui/HelpUI.h"
#include "view/ui/SmallGameUI.h"
#include "view/ui/XiangyangKillAwardUI.h"
#include "view/ui/achievement/AchievementPanel.h"
#include "view/ui/alliance/AllianceUI.h"
#include "view/ui/alliance/allianceInfo/AllianceInfoUI.h"
#include "view/ui/archery/ArcheryStoreUI.h"
#include "view/ui/arena/ArenaUI.h"
#include "view/ui/bag/PackUI.h"
#include "view/ui/cangjingge/CangjinggeUI.h"
#include "view/ui/chuangdang/ChuangDangUI.h"
#include "view/ui/dadian/DaDianUI.h"
#include "view/ui/dailyTask/DailyTask.h"
#include "view/ui/diandang/DianDangUI.h"
#include "view/ui/dizi/NowDiziUI.h"
#include "view/ui/fish/FishUI.h"
#include "view/ui/forge/ForgeUI.h"
#include "view/ui/friend/MyFriendsUI.h"
#include "view/ui/fwqWarRank/FwqWarRank.h"
#include "view/ui/gem/GemUI.h"
#include "view/ui/gem/godStone/GodStoneFuseUI.h"
#include "view/ui/gonglue/GonglueUI.h"
#include "view/ui/heroSoulEx/HeroSoulExchageUI.h"
#include "view/ui/luckyWheel/LuckyWheelUI.h"
#include "view/ui/mail/EmailUI.h"
#include "view/ui/market/MarketUI.h"
#include "view/ui/moneyShop/MoneyShopUI.h"
#include "view/ui/newChuangDang/NewChuangDangUI.h"
#include "view/ui/newSign/NewSignUI.h"
#include "view/ui/newshop/NewShopUI.h"
#include "view/ui/oneKeyBranch/OneKeyBranchUI.h"
#include "view/ui/pet/PetUI.h"
#include "view/ui/rank/RankUI.h"
#include "view/ui/scratchAndWinTickets/ScratchAndWinTickets.h"
#include "view/ui/sendFlowers/SendFlowersUI.h"
#include "view/ui/shakeFlag/ShakeFlagUI.h"
#include "view/ui/shengDan/ShengDanUI.h"
#include "view/ui/sign/SignUI.h"
#include "view/ui/xiake/XiakeManagerUI.h"
#include "view/ui/xiakeTeji/XiakeTejiUI.h"
#include "view/ui/yunyou/YunYouUI.h"

// A new window needs three things: its header above, an id in GameManager and one line here.
// Choose addScene or addPanel by the kind of the class, not by its folder or its neighbours in the
// list.
void initViewConfig() {
  // The manager is a shared instance held by reference, so what is registered here remains after
  // the function returns.
  SystemEventManager& opener = SystemEventManager::getInstance();
  // The battle and its bidding are two entries of different kinds: a scene here and a panel on the
  // next line, each with its own id.
  opener.addScene<AllianceBattleScene>(GameManager::ALLIANCE_BATTLE);
  opener.addPanel<AllianceBattleBiddingUI>(GameManager::ALLIANCEBATTLE_BIDDING);
  opener.addPanel<ForgeUI>(GameManager::FORGE);
  // GodStoneFuseUI, a little further down, has its header in a subfolder of the gem window but is
  // registered separately, so removing one entry leaves the other.
  opener.addPanel<GemUI>(GameManager::GEM);
  // Only the ranking of this war is a panel. The war itself is registered as a scene further down,
  // under SCENE_FWQ_WAR.
  opener.addPanel<FwqWarRank>(GameManager::UI_FWQWAR_RANK);
  opener.addPanel<GodStoneFuseUI>(GameManager::GOD_STONE_FUSE);
  opener.addPanel<NowDiziUI>(GameManager::DIZI);
  opener.addPanel<PetUI>(GameManager::PET);
  opener.addPanel<PackUI>(GameManager::PACK);
  // The new window does not replace the one on the next line. Both classes stay registered, and
  // the id that a caller uses decides between them.
  opener.addPanel<NewChuangDangUI>(GameManager::NEWCHUANGDANG);
  opener.addPanel<ChuangDangUI>(GameManager::CHUANGDANG);
  opener.addPanel<GonglueUI>(GameManager::GONGLUE);
  opener.addPanel<HelpUI>(GameManager::HELP);
  opener.addPanel<EmailUI>(GameManager::EMAIL);
  opener.addPanel<MyFriendsUI>(GameManager::MY_FRIENDS);
  opener.addPanel<HeroSoulExchageUI>(GameManager::HEROSOUL_EXCHANGE);
  opener.addPanel<SmallGameUI>(GameManager::SMALLGAME);
  // The alliance window and its info window are separate classes with separate ids, so a change to
  // one registration does not carry over to the other.
  opener.addPanel<AllianceUI>(GameManager::ALLIANCEUI);
  opener.addPanel<AllianceInfoUI>(GameManager::ALLIANCE_INFO_UI);
  opener.addPanel<FishUI>(GameManager::FISH);
  opener.addPanel<XiakeManagerUI>(GameManager::XIAKE_MANAGER);
  opener.addPanel<XiakeTejiUI>(GameManager::UI_XIAKE_TEJI);
  opener.addPanel<DaDianUI>(GameManager::DADIAN);
  opener.addPanel<SendFlowersUI>(GameManager::SEND_FLOWERS_MAIN);
  opener.addPanel<LuckyWheelUI>(GameManager::LUCKYWHEEL);
  opener.addPanel<DailyTask>(GameManager::UI_DAILY_TASK);
  // This panel is not one of the three achievement scenes below, which have ids of their own
  // beginning with ACHIEVEMENT.
  opener.addPanel<AchievementPanel>(GameManager::UI_ACHIEVNMENTPAENL);
  // SignUI and NewSignUI are both registered. Code that should show the other one has to change
  // its id, not this list.
  opener.addPanel<SignUI>(GameManager::SIGN);
  opener.addPanel<NewSignUI>(GameManager::NEW_SIGN);
  opener.addPanel<ScratchAndWinTickets>(GameManager::SCRATCHANDWINTICKET);
  opener.addPanel<ShakeFlagUI>(GameManager::UI_SHAKE_FLAG);
  opener.addPanel<ShengDanUI>(GameManager::SHENG_DAN);
  opener.addPanel<DianDangUI>(GameManager::DIANDANG);
  opener.addPanel<RankUI>(GameManager::RANK);
  opener.addPanel<ArenaUI>(GameManager::ARENA);
  // Three trading windows stand close together here: MoneyShopUI, MarketUI and, after YunYouUI,
  // NewShopUI. They share no class, and the ids NEW_MARKET and NEW_SHOP are easily mixed up.
  opener.addPanel<MoneyShopUI>(GameManager::MONEY_SHOP);
  opener.addPanel<MarketUI>(GameManager::NEW_MARKET);
  opener.addPanel<YunYouUI>(GameManager::YUNYOU);
  opener.addPanel<NewShopUI>(GameManager::NEW_SHOP);
  // A panel although its header lies under view/scene. Its id differs from that of the scene on
  // the next line only in the prefix, UI_ against SCENE_, so check the prefix when opening either.
  opener.addPanel<QixiaComeBackView>(GameManager::UI_EXCHANGE_DIZI);
  opener.addScene<ExchangeDiziScene>(GameManager::SCENE_EXCHANGE_DIZI);
  opener.addScene<RescueGirlsScene>(GameManager::SCENE_RECUEGIRLS);
  // The same class is registered again for HOUSHAN below. Whatever changes in MainCityScene
  // therefore has to suit both ids.
  opener.addScene<MainCityScene>(GameManager::MAIN);
  // HOTEL and NEWHOTEL lead to the same class, so callers with either id get NewHotelScene.
  // Dropping one line would leave the callers of that id without an entry from this list.
  opener.addScene<NewHotelScene>(GameManager::HOTEL);
  opener.addScene<NewHotelScene>(GameManager::NEWHOTEL);
  // HuaShanLJScene and HuashanTop, two lines below, are different scenes in spite of the similar
  // names and ids.
  opener.addScene<HuaShanLJScene>(GameManager::HUASHANLJ);
  opener.addScene<FWQwarScene>(GameManager::SCENE_FWQ_WAR);
  opener.addScene<HuashanTop>(GameManager::HUASHANTOP);
  // The second id of MainCityScene, next to MAIN. The registration passes nothing but the id, so
  // any difference between the two places has to be made elsewhere.
  opener.addScene<MainCityScene>(GameManager::HOUSHAN);
  opener.addScene<NowRecruitScene>(GameManager::RECRUIT);
  opener.addScene<WorldScene>(GameManager::WORLD);
  opener.addScene<MainLineScene>(GameManager::MAINLINE);
  opener.addScene<FormationScene>(GameManager::FROMATION);
  opener.addScene<SuperSuitScene>(GameManager::SCENE_SUPERSUIT);
  opener.addScene<QizhenduihuanScene>(GameManager::SCENE_QIZHEN_DUIHUAN);
  opener.addScene<NowPKBattleScene>(GameManager::PK);
  opener.addScene<WulinYouxueScene>(GameManager::WUYINYOUXUE);
  opener.addScene<HospitalScene>(GameManager::HOSPITAL);
  opener.addScene<BiaojuScene>(GameManager::BIAOJU);
  // VOYAGE and VOYAGE_MAIN are two scenes with a class each. The map, sailing and harbor scenes
  // follow, while the smaller voyage windows are panels near the end of the list.
  opener.addScene<VoyageScene>(GameManager::VOYAGE);
  opener.addScene<VoyageMainScene>(GameManager::VOYAGE_MAIN);
  opener.addScene<WorldBossScene>(GameManager::WORLDBOSS);
  opener.addScene<MapShowScene>(GameManager::VOYAGE_MAP);
  opener.addScene<SailingScene>(GameManager::VOYAGE_SAILING);
  opener.addScene<HarborScene>(GameManager::VOYAGE_HARBOR);
  opener.addScene<PagodaScene>(GameManager::PAGODA);
  opener.addScene<YunbiaoScene>(GameManager::YUNBIAO);
  // FeederScene and FeederMapScene come from the same folder but are opened by separate ids.
  opener.addScene<FeederScene>(GameManager::FEEDER);
  opener.addScene<FeederMapScene>(GameManager::FEEDER_MAP);
  // From here on panels and scenes alternate. The position in the list has no bearing on the kind;
  // the method called settles it.
  opener.addPanel<OneKeyBranchUI>(GameManager::ONEKEY_BRANCH);
  opener.addScene<LibraryScene>(GameManager::LIBRARY);
  opener.addPanel<CangjinggeUI>(GameManager::CANGJINGGE);
  opener.addScene<BaMaiScene>(GameManager::BAMAI);
  opener.addScene<SkillSealedScene>(GameManager::SEALED);
  // The house and the city, a few lines below, are separate scenes, though their headers share a
  // folder.
  opener.addScene<CelebrityHouseScene>(GameManager::CELEBRITY_HOUSE);
  opener.addScene<AnimalValleyScene>(GameManager::ANIMALVALLEY);
  opener.addScene<DiscoveryScene>(GameManager::DISCOVERY);
  opener.addScene<CelebrityCityScene>(GameManager::CLELBRITY_CITY);
  // The main achievement scene and the two that follow are three classes with one id each, not one
  // scene with three views.
  opener.addScene<AchievementScene>(GameManager::ACHIEVEMENT_MAIN);
  opener.addScene<AchievementScene_Tiangongfang>(GameManager::ACHIEVEMENT_TIANGONGFANG);
  opener.addScene<AchievementScene_Biaozhangtang>(GameManager::ACHIEVEMENT_BIAOZHANGTANG);
  // The scene is paired with a store panel on the next line, whose header lies under view/ui
  // instead of view/scene.
  opener.addScene<ArcheryScene>(GameManager::ARCHERY_SCENE);
  opener.addPanel<ArcheryStoreUI>(GameManager::ARCHERY_UI);
  opener.addScene<BaozipuScene>(GameManager::SCENE_BAOZIPU);
  opener.addScene<BangerScene>(GameManager::BANGER);
  opener.addScene<QixiScene>(GameManager::SCENE_QIXI);
  opener.addScene<AssassinationScene>(GameManager::SCENE_ASSASINATION);
  // ShanDaoUI stands under two ids, this one and SHANGDAO on the next line. Both have to stay as
  // long as callers use both, and both must keep naming the same class if they are to show the
  // same window.
  opener.addPanel<ShanDaoUI>(GameManager::VOYAGE_SHANDAO);
  opener.addPanel<ShanDaoUI>(GameManager::SHANGDAO);
  // The voyage windows from here to VOYAGE_XINGSHANG are panels, although their headers lie among
  // the voyage scenes.
  opener.addPanel<VoyageTreasureUI>(GameManager::VOYAGE_TREASURE);
  opener.addPanel<VoyageJiaoyiUI>(GameManager::VOYAGE_JIAOYI);
  opener.addPanel<VoyageDrunkeryUI>(GameManager::VOYAGE_DRUNKERY);
  opener.addPanel<VoyageBoatUI>(GameManager::VOYAGE_BOAT);
  opener.addPanel<VoyageExchangeUI>(GameManager::VOYAGE_EXCAHNGE);
  opener.addPanel<VoyageXingShangUI>(GameManager::VOYAGE_XINGSHANG);
  opener.addScene<TeamInstanceScene>(GameManager::SCENE_TEAMINSTANCE);
  // The award panel and the scene on the next line have ids that differ only in the ending _AWARD.
  opener.addPanel<XiangyangKillAwardUI>(GameManager::XIANGYANGKILL_AWARD);
  opener.addScene<XiangYangKillScene>(GameManager::XIANGYANGKILL);
}
