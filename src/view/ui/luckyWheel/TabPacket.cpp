#include "view/ui/luckyWheel/TabPacket.h"

#include <algorithm>

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "platform/data/Strings.h"
#include "server/PHPServer.h"
#include "ui/alert/RAlert.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/button/PBmpButton.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/digits/CBmpNumLoad.h"
#include "ui/grid9/PGrid9BasicPanel.h"
#include "ui/icon/ItemMatterIDBox.h"
#include "ui/list/BasicPageRender.h"
#include "ui/list/RPageMovePanel.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/tips/CTipBGBox.h"
#include "ui/tips/CTips.h"
#include "ui/tips/RTips.h"
#include "ui/tips/TipsLine.h"
#include "ui/tips/item/MatterTipsData.h"
#include "view/ui/luckyWheel/HoldRepeat.h"
#include "view/ui/luckyWheel/LuckyEvent.h"
#include "view/ui/luckyWheel/LuckyWheelUI.h"
#include "view/ui/luckyWheel/WheelRules.h"

namespace {

constexpr Point kCaptionAt{40, 80};
constexpr Point kBackgroundAt{30, 130};
constexpr Point kGridAt{40, 140};
constexpr PageLayout kGrid{7, 3, {133, 122}, {885, 355}};
constexpr double kPageTextRaise = -8;
constexpr Point kTakeAllAt{400, 540};
constexpr char kFrame[] = "assets/images/img/icon_item_bg_100";
constexpr char kSilverIcon[] = "assets/images/icon/equipments/a1";
constexpr char kSpiritIcon[] = "assets/images/icon/equipments/a11";
constexpr double kIconScale = 1.25, kIconInset = 15, kDigitsCorner = 95;
constexpr double kFrameSide = 100;
constexpr double kShortFrom = 1e5;  // A larger amount counts in ten thousands, to keep within the cell.  // Of the item
                                    // frame, as its name gives, until its picture is in.
constexpr uint32_t kSilverTip = 1086, kSpiritTip = 1090, kSilverGot = 1055, kSpiritGot = 1059, kItemsGot = 33004,
                   kSold = 33018;
constexpr char kAmountColor[] = "#ff6204";
constexpr Size kUserTip{240, 140};

enum PrizeType { kEmpty = 0, kSilver = 1, kSpirit = 2 };

// The tip of a silver or martial-spirit prize, with its take-out button.
class ItemLuckyUserTips : public RSprite {
 public:
  explicit ItemLuckyUserTips(Action getCallBack, Size size = kUserTip) : RSprite(true) {
    addChild(CTipBGBox::makeBackground(size.width, size.height + 20));
    addImage({10, 10}, "assets/images/img/icon_item_bg_1");
    icon_ = addImage({13, 13}, {});
    text_ = addLabel({90, 12}, "", {.color = 0xFFF1D4, .size = 24, .width = size.width - 100, .wrap = true});
    addAt<TipsLine>({10, 86}, 0, 0, size.width - 20);
    const auto button = addAt<PSwfLoaderButton>({}, luckyWheel::buttonPaths("btn_get"),
                                                [getCallBack = std::move(getCallBack)] { getCallBack(); });
    button->setPosition((size.width - button->width()) / 2, 96);
  }

  void update(const std::string& text, const std::string& iconUrl) {
    text_->setText(text);
    icon_->update(iconUrl);
  }

 private:
  Ref<PSwfBitmap> icon_;
  Ref<TextField> text_;
};

// The item tip of an item prize: the ordinary item lines, then take out and, for a saleable item, sell.
class LuckyPacketTipsData : public MatterTipsData {
 public:
  LuckyPacketTipsData(Ref<MatterTb> item, Action getCallBack, Action sellCallBack)
      : MatterTipsData(std::move(item)), getCallBack_(std::move(getCallBack)), sellCallBack_(std::move(sellCallBack)) {
    isShowCloseBtn = true;
  }

  void update() override {
    MatterTipsData::update();
    addLine(0);
    ButtonRow buttons{{luckyWheel::buttonPaths("btn_get"), [get = getCallBack_] { get(); }, {}}};
    if (info && info->price > 0)
      buttons.push_back({{"assets/images/button/btn_sell_up", "assets/images/button/btn_sell_down",
                          "assets/images/button/btn_sell_disabled"},
                         [sell = sellCallBack_] { sell(); },
                         {}});
    addBtnList(std::move(buttons));
  }

 private:
  Action getCallBack_;
  Action sellCallBack_;
};

}  // namespace

namespace luckyWheel {

// One cell of the bag.
class ItemLuckyPacket : public BasicPageRender<Value> {
 public:
  void render() override {
    disposeChildren();
    CTips::delBinding(this);
    // An empty cell holds nothing to show or take out.
    const bool empty = isNull() || !data().has("type") || data()["type"].toInt() == kEmpty;
    setMouseEvent(!empty, InputOff::kEmpty);
    if (isNull()) return;
    const Value& record = data();
    if (!record.has("type")) return;
    const auto frame = addImage({}, kFrame);
    const int type = record["type"].toInt();
    if (type == kEmpty) return;
    if (type == kSilver || type == kSpirit) {
      // Set inside the frame, as large as its inset leaves room for and at most a quarter larger.
      addAt<PSwfBitmap>({kIconInset, kIconInset}, type == kSilver ? kSilverIcon : kSpiritIcon, 0, 0,
                        [frame = Weak<PSwfBitmap>(frame)](PSwfBitmap& icon) {
                          icon.setScale(1);
                          const auto shown = frame.lock();
                          const double side = shown && shown->width() > 0 ? shown->width() : kFrameSide;
                          if (icon.width() > 0)
                            icon.setScale(std::min(kIconScale, (side - 2 * kIconInset) / icon.width()));
                        });
      // The amount at the corner, as an item's count: the cell showed its icon alone, the amount only in its tip.
      const auto amount = addAt<CBmpNumLoad>({}, RTools::numToWan(record["num"].toNumber(), kShortFrom), 0);
      amount->setPosition(kDigitsCorner - amount->width(), kDigitsCorner - amount->height());
      const auto tip = keep(make<ItemLuckyUserTips>(raise(LuckyEvent::GET_PACKET_MATTER)));
      tip->update(Lan::t(type == kSilver ? kSilverTip : kSpiritTip, record["num"].toInt64()),
                  type == kSilver ? kSilverIcon : kSpiritIcon);
      CTips::binding(this, [tip] { return Ref<DisplayObject>(tip); }, false);
      return;
    }
    const auto box = addAt<ItemMatterIDBox>({}, record["sys_matter_id"].toInt(), 0, 0, 4);
    const auto count = addAt<CBmpNumEasy>({}, record["num"].toNumber(), 0);
    count->setPosition(kDigitsCorner - count->width(), kDigitsCorner - count->height());
    if (const auto item = getTb<MatterTb>(record["sys_matter_id"].toInt())) {
      box->setTipsData(
          make<LuckyPacketTipsData>(item, raise(LuckyEvent::GET_PACKET_MATTER), raise(LuckyEvent::SELL_PACKET_MATTER)));
      box->setOpenTips(true);
    }
  }

  // Empties the picture: the frame stays, the icon, count and tips go.
  void reset() {
    CTips::delBinding(this);
    disposeChildren();
    setMouseEvent(false, InputOff::kEmpty);
    if (!isNull() && data().has("type")) addImage({}, kFrame);
  }

 private:
  Action raise(EventType<LuckyEvent> type) {
    return guard([this, type] {
      if (isNull()) return;
      LuckyEvent event(data(), Weak<DisplayObject>(this));
      dispatch(type, event);
    });
  }
};

}  // namespace luckyWheel

using luckyWheel::ItemLuckyPacket;

TabPacket::TabPacket() : RSprite(true) {
  if (LuckyWheelUI::getInstance().bigImages()) initUI();
}

void TabPacket::initUI() {
  const auto& sheet = LuckyWheelUI::getInstance().bigImages();
  addPicture(kCaptionAt, sheet, "packet/tips");
  addImage(kBackgroundAt, "assets/images/ui/luckywheel/bg3");
  grid_ = addAt<RPageMovePanel<ItemLuckyPacket>>(kGridAt, kGrid);
  grid_->openPageText(true, kPageTextRaise);
  takeAll_ = addAt<PBmpButton>(kTakeAllAt, sheet, "packet/btn_get", [this] { takeOut(Value::object({{"id", 0}})); });
  // Grey until the bag comes with something in it.
  takeAll_->setEnabled(false);
  on(LuckyEvent::GET_PACKET_MATTER, [this](LuckyEvent& event) { takeOut(event.info); });
  on(LuckyEvent::SELL_PACKET_MATTER, [this](LuckyEvent& event) { sell(event.info); });
}

void TabPacket::bindData(const Value& content) {
  if (!grid_) return;
  bound_ = Value::list();
  for (const Value& record : content) bound_.push(record);
  takeAll_->setEnabled(
      std::ranges::any_of(bound_, [](const Value& record) { return record["type"].toInt() != kEmpty; }));
  std::vector<Value> records(bound_.begin(), bound_.end());
  const int cells = luckyWheel::bagCells(int(records.size()));
  while (int(records.size()) < cells)
    records.push_back(Value::object({{"id", 0}, {"type", 0}, {"sys_matter_id", 0}, {"num", 0}}));
  grid_->setData(std::move(records));
}

TabPacket::Credit TabPacket::creditOf(const Value& records) {
  Credit credit;
  for (const Value& record : records) {
    const int type = record["type"].toInt();
    if (type == kSilver) credit.silver += record["num"].toInt64();
    if (type == kSpirit) credit.spirit += record["num"].toInt64();
    if (type > kSpirit) credit.items = true;
  }
  return credit;
}

// Each request keeps the prize it was sent for, so that a second one under way cannot credit the wrong prize.
void TabPacket::takeOut(const Value& record) {
  PHPServer::getInstance().sendData(kTakeOut, {playerId(), record["id"].toInt()},
                                    {.success = [record, done = guard([this](const Value& content, const Value& sent) {
                                                           onTakenOut(content, sent);
                                                         })](const Value& content) {
                                      const int id = content["id"].toInt();
                                      RTips::getInstance().hide();
                                      if (id != 0) creditAndTell(Value::list({record}));
                                      done(content, record);
                                    }});
}

void TabPacket::onTakenOut(const Value& content, const Value&) {
  if (content["id"].toInt() != 0) return LuckyWheelUI::getInstance().onTabChange(LuckyWheelUI::kTabPacket);
  takenAll();
}

// The bound list is emptied once credited, so that a second take-all cannot credit the same prizes again.
void TabPacket::takenAll() {
  for (const auto& cell : grid_->getAllItem()) cell->reset();
  if (bound_.empty()) return;
  const Value taken = bound_;
  bound_ = Value::list();
  takeAll_->setEnabled(false);
  creditAndTell(taken);
}

// Credits the silver and martial spirit of the prizes taken out and floats what they brought: a line that the goods
// went to the bag, each good by its name and count, the silver and the martial spirit.
void TabPacket::creditAndTell(const Value& taken) {
  const Credit credit = creditOf(taken);
  auto& player = UserDataManager::getInstance();
  std::vector<std::string> lines;
  if (credit.items) lines.push_back(Lan::t(kItemsGot));
  DropList goods;
  for (const Value& record : taken) {
    if (record["type"].toInt() <= kSpirit) continue;
    const int id = record["sys_matter_id"].toInt();
    const auto same = std::ranges::find(goods, id, &DropRecord::id);
    if (same == goods.end()) {
      goods.emplace_back(DropRecord::kMatter, id, record["num"].toInt64());
    } else {
      same->num += record["num"].toInt64();
    }
  }
  for (const DropRecord& good : goods) {
    if (const std::string line = AwardDropPanel::toldLine(good); !line.empty()) lines.push_back(line);
  }
  if (credit.silver > 0) {
    player.updateSingleAdd(UserDataManager::TYPE_SILVER, credit.silver);
    lines.push_back(Lan::t(kSilverGot, kAmountColor, credit.silver));
  }
  if (credit.spirit > 0) {
    player.updateSingleAdd(UserDataManager::TYPE_WUHUN, credit.spirit);
    lines.push_back(Lan::t(kSpiritGot, kAmountColor, credit.spirit));
  }
  if (!lines.empty()) RAlert::floatMsg(join(lines, "<br/>"));
}

void TabPacket::sell(const Value& record) {
  PHPServer::getInstance().sendData(
      kSell, {playerId(), record["sys_matter_id"].toInt(), record["id"].toInt()}, {.success = [](const Value& content) {
        RTips::getInstance().hide();
        LuckyWheelUI::getInstance().onTabChange(LuckyWheelUI::kTabPacket);
        // The silver that the sale brought is told with it, as the top bar's figure moves by nothing else.
        const double silver = content["silver"].toNumber();
        UserDataManager::getInstance().updateSingleAdd(UserDataManager::TYPE_SILVER, silver);
        RAlert::floatMsg(silver > 0 ? concat(Lan::t(kSold), "<br/>", Lan::t(kSilverGot, kAmountColor, int64_t(silver)))
                                    : Lan::t(kSold));
      }});
}

void TabPacket::dispose() {
  RSprite::dispose();
  grid_ = nullptr;
  takeAll_ = nullptr;
  bound_ = Value();
}
