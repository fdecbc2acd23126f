#include "view/scene/battle/result/WinPanel.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/rtools/Colors.h"
#include "core/rtools/Format.h"
#include "model/Wallet.h"
#include "model/drop/RGetDropItem.h"
#include "model/rtools/Markup.h"
#include "model/tb/IconPath.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/item/MatterTb.h"
#include "model/tb/player/YuyanTipsTb.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"
#include "ui/award/AwardDropPanel.h"
#include "ui/digits/CBmpNumEasy.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/icon/ItemMatterTbBox.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/text/RTextField.h"
#include "ui/tips/item/MatterTipsData.h"
#include "view/scene/battle/NowPKBattleScene.h"

namespace {

constexpr double kFirstSlotX = 240;
constexpr Size kSlot{325, 92};
// The hint stands low enough below two rows that the level banner finds its room between them.
constexpr double kHintY = 290, kHintRoom = 650;

struct Resource {
  std::string_view key;
  const char* label;
  const char* icon;
  const char* balance;  // None where the player model does not hold it.
};

constexpr Resource kResources[] = {{"exp", "经验", "a2", UserDataManager::TYPE_EXP},
                                   {"silver", "白银", "a1", UserDataManager::TYPE_SILVER},
                                   {"action_exp", "武魂", "a11", UserDataManager::TYPE_WUHUN},
                                   {"point", "积分", "a15", nullptr}};

// As a drop of type "user" names the resource; 0 for one that is none.
int dropIdOf(std::string_view key) {
  constexpr std::pair<std::string_view, int> kIds[] = {{"exp", 20}, {"silver", 1}, {"action_exp", 3}};
  const auto found = std::ranges::find(kIds, key, &std::pair<std::string_view, int>::first);
  return found == std::end(kIds) ? 0 : found->second;
}

const Resource* resourceOf(std::string_view key) {
  const auto found = std::ranges::find(kResources, key, &Resource::key);
  return found == std::end(kResources) ? nullptr : found;
}

void credit(std::string_view key, double amount) {
  if (const Resource* resource = resourceOf(key); resource && resource->balance)
    Wallet::earn(resource->balance, amount);
}

// A resource, whose digits count up to its amount.
class AwardAssets : public RSprite {
 public:
  AwardAssets(const NowPKBattleScene& scene, std::string_view key, double amount) {
    addChild(scene.getB("img_assets_bg"));
    addChild(scene.getB("img_1"));
    if (const Resource* resource = resourceOf(key)) {
      addChild(scene.getB(resource->label), kLabel);
      addAt<CSpriteImageCache>(kIcon, iconPath("equipments", resource->icon, IconKind::Picture),
                               [](CSpriteImageCache& icon) { icon.setScale(safeRatio(kIconWidth, icon.width())); });
    }
    const auto digits = addAt<CBmpNumEasy>(kDigits, 0, kDigitStyle);
    tweenValue(0, amount, kCountTime, [digits](double reached) { digits->update(std::trunc(reached)); },
               {.delay = kCountDelay});
  }

 private:
  static constexpr Point kIcon{6, 6}, kLabel{88, 6}, kDigits{88, 38};
  static constexpr double kIconWidth = 64;
  static constexpr int kDigitStyle = 2;
  static constexpr auto kCountDelay = 600ms, kCountTime = 300ms;
};

// An item, as its icon and its name beside; more than one carries its count on the icon, as the bag shows it, so that
// the result tells what the bag gains.
class AwardItem : public RSprite {
 public:
  AwardItem(const Ref<MatterTb>& item, int64_t num) : RSprite(true) {
    const auto icon = add<ItemMatterTbBox>(item, 0, 0, kIconSizeClass);
    icon->showOwnNum(num);
    // The name has the slot's room beside its icon, and is set smaller there before it is cut; the tip gives it whole.
    const double room = kSlot.width - icon->width() - 2 * kNameGap;
    const auto name =
        addChild(RTextField::nameOnDark({}, item->name(), RTools::getTipsTFColor(item->colors), {.width = room}));
    name->setPosition(icon->width() + kNameGap, (icon->height() - name->height()) / 2);
    setMouseChildren(false, InputOff::kShowOnly);
    setTipsData(make<MatterTipsData>(item));
    setOpenTips(true);
  }

 private:
  static constexpr int kIconSizeClass = 3, kNameGap = 10;
};

// A reward that is no item, as a token: its icon with its count, and its name beside, as an item's.
class AwardOther : public RSprite {
 public:
  AwardOther(const DropRecord& drop, const DropItem& shown) : RSprite(true) {
    const auto icon = add<ItemDropDataBox>(drop, 0, 0, kIconSizeClass);
    icon->showOwnNum(drop.num);
    const double room = kSlot.width - icon->width() - 2 * kNameGap;
    const auto name =
        addChild(RTextField::nameOnDark({}, shown.name, RTools::getTipsTFColor(shown.colors), {.width = room}));
    name->setPosition(icon->width() + kNameGap, (icon->height() - name->height()) / 2);
  }

 private:
  static constexpr int kIconSizeClass = 3, kNameGap = 10;
};

// A word of advice for the player's level.
class Prompt : public RSprite {
 public:
  static constexpr Rect kText{90, 0, 516, 155};

  explicit Prompt(const NowPKBattleScene& scene) {
    addChild(scene.getB("叹号"));
    const int level = UserDataManager::getInstance().level;
    const auto hints = queryTb<YuyanTipsTb>(
        "SELECT * FROM t_system_wangyuyan WHERE type = 1 AND level <= ? AND end_level >= ?", {level, level});
    if (hints.empty()) return;
    addLabel(kText.topLeft(), RTools::changeToHtmlTxt(hints[Random::below(std::ssize(hints))]->desc),
             {.width = kText.width, .wrap = true, .leading = kLeading})
        ->setClipRect(Rect(0, 0, kText.width, kText.height));
  }

 private:
  static constexpr double kLeading = 10;
};

}  // namespace

WinPanel::WinPanel(const NowPKBattleScene& scene, const Value& award) : RSprite(true) {
  const auto hint = add<Prompt>(scene);
  if (!scene.hidesAward() && award["user"].toBool()) listAward(scene, award);
  hint->setPosition((GameManager::stageWidth - kHintRoom) / 2 - GameManager::offsetX,
                    slotsFilled_ > 0 ? kHintY : (GameManager::stageHeight - Prompt::kText.height) / 2);
}

void WinPanel::listAward(const NowPKBattleScene& scene, const Value& award) {
  if (scene.addUserData()) scene.awardCredited();
  for (const auto& [key, value] : award["user"].entries()) {
    const double amount = value.toNumber();
    // The action points that the fight left were paid at its start.
    if (key == kStamina) continue;
    if (scene.addUserData()) credit(key, amount);
    const Point slot = nextSlot();
    if (amount > 0) addAt<AwardAssets>(slot, scene, key, amount);
  }
  for (const DropRecord& drop : DropList(award["drop"])) {
    const Point slot = nextSlot();
    const Ref<DropItem> shown = RGetDropItem::getDropItem(drop);
    if (!shown) continue;
    if (shown->matterTb) {
      addAt<AwardItem>(slot, shown->matterTb, drop.num);
      continue;
    }
    // A balance that the player model keeps, as the pagoda's tokens, is credited as it is shown.
    if (scene.addUserData()) shown->credit();
    addAt<AwardOther>(slot, drop, *shown);
  }
  // A replay shows the same award again, credited once already.
  if (scene.addUserData()) AwardDropPanel::announced(toldOf(award));
}

DropList WinPanel::toldOf(const Value& award) {
  DropList told;
  for (const auto& [key, value] : award["user"].entries()) {
    if (const int id = dropIdOf(key); id && value.toNumber() > 0)
      told.emplace_back(DropRecord::kUser, id, value.toInt64());
  }
  told.append(award["drop"]);
  return told;
}

Point WinPanel::nextSlot() {
  const int slot = slotsFilled_++;
  return {kFirstSlotX + slot % 2 * kSlot.width, slot / 2 * kSlot.height};
}
