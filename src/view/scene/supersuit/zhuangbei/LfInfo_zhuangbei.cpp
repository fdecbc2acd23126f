/*
 * Shows the stocks and the furnace text beside the infusion circle and runs the restoring of a
 * piece. init lays the column out once, and reBindData points the amber rows and the text at the
 * furnace held in _data. The restore button loads the list, opens a chooser on it and sends the
 * chosen piece, and the answer writes the new stone balances into the shared stone data.
 */
#include "view/scene/supersuit/zhuangbei/LfInfo_zhuangbei.h"
#include "platform/data/Strings.h"

#include "core/Lan.h"
#include "gpu/button/CButton3DEasy.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "model/item/InfoForgeMatter.h"
#include "ui/alert/RAlert.h"
#include "ui/message/RCircleLoading.h"
#include "ui/text/RTextField.h"
#include "view/scene/supersuit/alert/RestoreSuitAlert.h"
#include "view/scene/supersuit/com/ComSilverGold.h"
#include "view/scene/supersuit/com/ComStone.h"
#include "view/scene/supersuit/com/VisitInstance.h"
#include "view/scene/supersuit/model/HuoluData.h"
#include "view/scene/supersuit/model/StoneDataManger.h"
#include "view/scene/supersuit/model/SuperSuitDataManager.h"

namespace {

enum Text { kFurnaceLevel = 1000005, kRestored = 1000006 };

constexpr Point kSilverAt{20, 0};
constexpr Point kFirstAmberAt{20, 45};
constexpr double kAmberPitch = 45;
constexpr Point kHintAt{0, 175};
constexpr Point kTextInHint{22, 26};
constexpr double kTextWidth = 255;
constexpr double kTextBelowButton = 4;

}  // namespace

LfInfo_zhuangbei& LfInfo_zhuangbei::getInstance() { return visitInstance<LfInfo_zhuangbei>(); }

void LfInfo_zhuangbei::init() {
  addAt<ComSilverGold>(kSilverAt, ComSilverGold::kSilver);
  // Kinds count from 1, while ambers_ counts from 0. The rows stand at y 45, 90 and 135, and they
  // show furnace type 1 until reBindData sets the type of the furnace held.
  for (int kind = 1; kind <= 3; ++kind) {
    ambers_.push_back(
        addAt<ComStone>(kFirstAmberAt + Point(0, (kind - 1) * kAmberPitch), StoneDataManger::amberKey(1, kind)));
  }
  const auto hint = addAt<CImageTextture3D>(kHintAt, _atalas->texture("装备加注/小提示"));
  const auto button = add<CButton3DEasy>(_atalas, "装备加注/还原装备", [this] { openRestore(); });
  // Centres the button across the hint and lets half its height hang below the hint's foot. A hint
  // 300 wide with a button of 140 puts it 80 in from the hint's left edge.
  button->setPosition(kHintAt.x + (hint->width() - button->width()) / 2,
                      kHintAt.y + hint->height() - button->height() / 2);
  // The note keeps above the button that stands on the hint's foot: a longer one is set smaller to that room.
  const double room = button->y() - kTextBelowButton - (kHintAt.y + kTextInHint.y);
  text_ = addAt<CText3D>(
      kHintAt + kTextInHint, "",
      RTextField::label({}, "", {.color = 0x165B9B, .size = 24, .width = kTextWidth, .wrap = true, .height = room}));
}

// Does nothing until there are both a furnace and the text field, so it may be called before init
// has run or data has come.
void LfInfo_zhuangbei::reBindData() {
  if (!_data || !text_) return;
  for (int kind = 1; kind <= 3; ++kind) ambers_[kind - 1]->setType(StoneDataManger::amberKey(_data->node, kind));
  const int level = _data->furn_tb->level;
  text_->setHtmlText(concat(_data->name, Lan::t(kFurnaceLevel, "#E60000", level, "#E60000", level)));
}

void LfInfo_zhuangbei::openRestore() {
  SuperSuitDataManager& data = SuperSuitDataManager::getInstance();
  // Listening starts before the request is sent, and the first event ends it, so one press of the
  // button opens one chooser.
  listLoaded_ = listen(data, SuperSuitDataManager::kRestoreListLoaded, [this, &data] {
    listLoaded_.cancel();
    make<RestoreSuitAlert>(data.restoreList(), guard([this](const Ref<InfoForgeMatter>& piece) { restore(piece); }));
  });
  data.sendEvents(SuperSuitDataManager::FURNACESERVICE_REDUCEINIT, {playerId()});
}

// Sends the piece with both of its stone counts; an empty choice, or a column without a furnace,
// sends nothing.
void LfInfo_zhuangbei::restore(const Ref<InfoForgeMatter>& piece) {
  if (!piece || !_data) return;
  // The stones are booked even once the scene has closed; only the message needs the screen.
  const auto tell = guard([] { RAlert::floatMsg(Lan::t(kRestored)); });
  RCircleLoading::send(FURNACESERVICE_REDUCE, {playerId(), piece->id, piece->furn_stone_num, piece->matter_stone_num},
                       {.success = [tell](const Value& content) {
                         tell();
                         StoneDataManger& stones = StoneDataManger::getInstance();
                         // The two balances have the same shape, so one loop books both. Each num
                         // is the new total, not a gain: a balance of 12 sets the stock to 12. A
                         // stone for which no key is found is skipped, and the other is still
                         // booked.
                         for (const char* field : {"furn_stone_balance", "matter_stone_balance"}) {
                           const Value& balance = content[field];
                           const std::string key = StoneDataManger::keyOfStone(balance["sys_matter_id"].toInt());
                           if (!key.empty()) stones.updateSingle(key, balance["num"].toInt());
                         }
                       }});
}

// Releases the amber rows and the text after the base class has cleaned up, then gives up the
// shared instance.
void LfInfo_zhuangbei::dispose() {
  LfInfoBase::dispose();
  ambers_.clear();
  text_.reset();
  forgetInstance(this);
}
