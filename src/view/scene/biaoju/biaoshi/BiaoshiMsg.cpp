/*
 * Shows the guard chosen in the hire panel and sends the hire. The constructor builds the parts
 * once; update() fills them for a guard and keeps his grade and gold price, which hire() reads
 * when a button is tapped. A successful answer takes the cost from the wallet and hands the hired
 * grade to onHired_. Whether hiring is still possible comes from the InfoBiaoju that the scene
 * shares, not from the guard.
 */
#include "view/scene/biaoju/biaoshi/BiaoshiMsg.h"

#include "core/ConfigManager.h"
#include "core/Lan.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/Wallet.h"
#include "model/rtools/Power.h"
#include "model/tb/hero/NPCTb.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/button/PBmpButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemSkillIDBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/sheet/CBigImages.h"
#include "view/scene/biaoju/BiaojuScene.h"
#include "view/scene/biaoju/InfoBiaoju.h"
#include "view/scene/biaoju/InfoBiaojuNpc.h"
#include "view/ui/dizi/widgets/DiziSkillRate.h"

namespace biaoju {
namespace {

constexpr uint32_t kNormalPriceText = 29010;
constexpr uint32_t kGoldPriceText = 29011;
constexpr uint32_t kGoldInviteText = 29012;

constexpr Point kBustAt{20, 20};
constexpr double kBustSlide = 15;
constexpr Duration kBustTime = 0.25s;
constexpr Point kNameAt{330, 20};
constexpr double kNameWrapVietnam = 185;
constexpr double kNameHeight = 36;
constexpr double kNamePlateHeight = 46;
constexpr Point kAttributesAt{330, 78};
constexpr double kAttributeColumn = 230;
constexpr double kAttributeRow = 42;
constexpr Point kSkillsAt{340, 212};
constexpr double kSkillStep = 124;
constexpr Point kPowerAt{330, 318};
constexpr Point kNormalAt{420, 378};
constexpr Point kGoldAt{620, 378};
constexpr double kButtonWidth = 160;
// Wider than the 160 of a button, so that a longer price has room; update() shifts the label to
// keep it centred.
constexpr LabelStyle kPriceStyle{.color = 0xE60000, .size = 18, .width = 200, .align = TextAlign::Center};
// The order is shared with the values in update(): the digits at index i stand beside the label
// picture at index i.
constexpr const char* kAttributeLabels[] = {"生命", "攻击", "防御", "身法", "筋骨", "内力"};

}  // namespace

BiaoshiMsg::BiaoshiMsg(std::function<void(int)> onHired)
    : RSprite(true), sheet_(BiaojuScene::getInstance().bigImages()), onHired_(std::move(onHired)) {
  // The callback slides the bust from x 20 to 35 while it fades in from the alpha of 0 that
  // update() gives it.
  bust_ = add<PSwfBitmap>("", kBustAt.x, kBustAt.y, [this](PSwfBitmap& bust) {
    bust.setX(kBustAt.x);
    tween(bust, kBustTime, {.x = kBustAt.x + kBustSlide, .alpha = 1});
  });
  gradeMarks_ = add<RSprite>();
  addPicture({kNameAt.x - 10, kNameAt.y - 6}, sheet_, "biaoshi/镖师人名底");
  name_ = addLabel(kNameAt, "", {.size = 30, .width = 240});
  // Two columns of three rows, filled row by row: index 3 is column 1, row 1, at x 330 + 230 = 560
  // and y 78 + 42 = 120.
  for (int i = 0; i < 6; ++i) {
    const Point at{kAttributesAt.x + kAttributeColumn * (i % 2), kAttributesAt.y + kAttributeRow * (i / 2)};
    addPicture(at, sheet_, concat("biaoshi/", kAttributeLabels[i]));
    attributes_.push_back(addAt<CBmpNumEasy>(at + Point(74, 4), 0, 0));
    attributes_.back()->setScale(0.8);
  }
  addImage(kSkillsAt - Point(10, 10), "assets/images/ui/rescuegirls/common/role/bg_rate");
  for (int i = 0; i < 3; ++i) {
    skills_.push_back(addAt<ItemSkillIDBox>({kSkillsAt.x + kSkillStep * i, kSkillsAt.y}, -1, 0, 0, 6));
    skills_.back()->openTips();
  }
  // Two rates for three skills, each set between two neighbours: the skills stand at x 340, 464
  // and 588, the rates at 430 and 554.
  for (int i = 0; i < 2; ++i) {
    rates_.push_back(add<DiziSkillRate>(-1, kSkillsAt.x + kSkillStep * i + 90, kSkillsAt.y + 30, sheet_));
  }
  addPicture(kPowerAt, sheet_, "biaoshi/综合战力BG");
  addPicture(kPowerAt + Point(10, 6), sheet_, "biaoshi/综合战力");
  power_ = addAt<CBmpNumEasy>(kPowerAt + Point(120, 10), 0, 0);
  normalBtn_ = addAt<PBmpButton>(kNormalAt, sheet_, "biaoshi/邀请0", [this] { hire(1); });
  goldBtn_ = addAt<PBmpButton>(kGoldAt, sheet_, "biaoshi/黄金邀请0", [this] { hire(2); });
  normalPrice_ = addLabel({}, "", kPriceStyle);
  goldPrice_ = addLabel({}, "", kPriceStyle);
}

// Can be called again for another guard. A guard without a fighter row shows no bust, zero
// attributes and skill ids of -1, but keeps his name, grade, power and prices.
void BiaoshiMsg::update(const InfoBiaojuNpc& guard) {
  color_ = guard.color;
  goldCost_ = guard.cost_gold;
  const Ref<NPCTb>& npc = guard.npcTb;

  // Hidden and put back before the new picture is asked for, so that each bust makes the same
  // entrance.
  bust_->setAlpha(0);
  bust_->setX(kBustAt.x);
  bust_->update(npc ? npc->busts() : std::string());
  // These pictures are added by each update, so the last guard's must go first or they would pile
  // up.
  gradeMarks_->disposeChildren();
  gradeMarks_->addPicture({0, 0}, sheet_, concat("biaoshi/flag_", guard.color));
  gradeMarks_->addPicture({kNameAt.x + 250, kNameAt.y - 4}, sheet_, concat("biaoshi/shi_", guard.color));

  name_->setColor(RTools::getTipsTFColor(guard.color));
  // Wrapping, width and shrinking are set before the text, because the centring below needs the
  // height of the finished lines. A name 46 high gets y = floor(20 + (36 - 46) / 2) = 15.
  if (ConfigManager::areaLan == kAreaVietnam) {
    name_->setWordWrap(true);
    name_->setWidth(kNameWrapVietnam);
    // On the plate's height, however long the name: its lines set smaller to stay on it.
    name_->setShrinkHeight(kNamePlateHeight);
  }
  name_->setText(guard.name);
  // A wrapped name stays centred on the plate.
  name_->setY(ConfigManager::areaLan == kAreaVietnam ? std::floor(kNameAt.y + (kNameHeight - name_->height()) / 2)
                                                     : kNameAt.y);

  const int values[] = {npc ? npc->hp : 0,     npc ? npc->attack : 0, npc ? npc->defense : 0,
                        npc ? npc->shenfa : 0, npc ? npc->bone : 0,   npc ? npc->in_force : 0};
  for (int i = 0; i < 6; ++i) attributes_[i]->update(RTools::numToWan(values[i]));
  // The fighter has four skill slots, of which the first three are shown.
  const auto skills = npc ? npc->fightSkills() : std::array<double, 4>{-1, -1, -1, -1};
  for (int i = 0; i < 3; ++i) skills_[i]->updateID(npc ? static_cast<int>(skills[i]) : -1);
  // The rates are worked out from the rows held by the boxes, so the boxes must have their new ids
  // by now.
  const auto rates = RTools::getSkillRate(skills_[0]->skillTb(), skills_[1]->skillTb(), skills_[2]->skillTb());
  for (int i = 0; i < 2; ++i) rates_[i]->setData(rates[i]);
  power_->update(guard.battle);

  normalPrice_->setHtml(Lan::t(kNormalPriceText, guard.cost_social_exp));
  goldPrice_->setHtml(Lan::t(kGoldPriceText, guard.cost_gold));
  // A guard of grade 6 is hired for gold alone: the normal button and its price vanish and the
  // gold button moves into their place.
  const bool goldOnly = guard.color == kGoldOnlyGrade;
  normalBtn_->setVisible(!goldOnly);
  normalPrice_->setVisible(!goldOnly);
  goldBtn_->setPosition(goldOnly ? kNormalAt : kGoldAt);
  // (160 - 200) / 2 = -20: the normal price runs from 400 to 600 around 500, the middle of a
  // button at 420.
  const double shift = (kButtonWidth - kPriceStyle.width) / 2;
  normalPrice_->setPosition(kNormalAt.x + shift, kNormalAt.y + 50);
  goldPrice_->setPosition(goldBtn_->x() + shift, goldBtn_->y() + 50);
  // One hired guard, of whatever grade, closes both ways. The buttons are set here and nowhere
  // else, so a hire shows on them at the next update().
  const bool hired = BiaojuScene::getInstance().info()->help_npc_color != 0;
  normalBtn_->setEnabled(!hired);
  goldBtn_->setEnabled(!hired);
}

void BiaoshiMsg::hire(int way) {
  // The grade is copied at the tap, so the request names the guard the player tapped even if
  // update() shows another before the gold question is answered.
  const auto send = guard([this, way, color = color_] {
    PHPServer::getInstance().sendData(SERVICE_BIAOJU_BUY_HELP, {playerId(), way, color},
                                      {.success = guard([this](const Value& content) {
                                         if (!parent()) return;
                                         Wallet::pay(UserDataManager::TYPE_GOLD, content["cost_gold"]);
                                         Wallet::pay(UserDataManager::TYPE_SOCIAL, content["cost_social_exp"]);
                                         onHired_(content["help_npc_color"].toInt());
                                       })});
  });
  // Way 1, for social exp, is sent at once; way 2 first shows its gold price and sends when that
  // question calls back.
  if (way == 1) return send();
  RAlert::showGold(Lan::t(kGoldInviteText), goldCost_, send, kGoldKey);
}

void BiaoshiMsg::dispose() {
  // The slide works on the bust, so it is ended while the bust is still there.
  if (bust_) bust_->endJobs();
  RSprite::dispose();
  attributes_.clear();
  skills_.clear();
  rates_.clear();
  onHired_ = nullptr;
  sheet_ = nullptr;
}

}  // namespace biaoju
