/*
 * Offers buttons that open the screens where fragments can be got. NonePanel chooses them by the
 * kind of blueprint, JumpPanel by the words in the product's turn_to, which sourceOf() looks up in
 * kWords. Both build them with makeButton(), leave out the branch quests below the required level,
 * and dispose of the old buttons at each update.
 */
#include "view/ui/forge/synthesis/FragmentSources.h"

#include <map>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/Lan.h"
#include "core/scene/Screens.h"
#include "model/UserDataManager.h"
#include "platform/data/Numbers.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "view/game/FramePorts.h"
#include "view/game/systemJump/InfoSystemJump.h"

namespace {

constexpr uint32_t kSourcesTitle = 420037;
constexpr int kBranchQuestLevel = 29;

constexpr Point kEmptyPicture{150, 100};
constexpr Point kLowestButton{430, 530};
constexpr double kEmptyStatePitch = 70;
constexpr Point kFirstJump{170, 30};
constexpr double kJumpPitch = 55;

// The address of a source is its identity: sourceOf() returns it, and JumpPanel compares it and
// uses it as a key. A copy would count as another source.
struct Source {
  const char* picture;
  const char* key;  // None for the events window.
};
constexpr Source kBranchQuests{"btn_zhixian", GameManager::FEEDER};
constexpr Source kWandering{"btn_yunyou", GameManager::YUNYOU};
constexpr Source kRoamingBosses{"btn_wulin", GameManager::CHUANGDANG};
constexpr Source kEvents{"btn_hd", nullptr};
constexpr Source kSiege{"btn_xy", GameManager::XIANGYANGKILL};

constexpr std::pair<std::string_view, const Source*> kWords[] = {{"zhixian_norm", &kBranchQuests},
                                                                 {"zhixian_spec", &kBranchQuests},
                                                                 {"yunyou", &kWandering},
                                                                 {"wulin", &kRoamingBosses},
                                                                 {"huodong", &kEvents},
                                                                 {"xiangyang", &kSiege}};

// A word may end in a number: "yunyou_3".
const Source* sourceOf(std::string_view word) {
  const size_t last = word.rfind('_');
  // Cuts only an ending that is a number: "yunyou_3" becomes "yunyou", while "zhixian_norm" stays
  // whole, as kWords lists it.
  if (last != word.npos && parseNumber(word.substr(last + 1))) word = word.substr(0, last);
  for (const auto& [known, source] : kWords) {
    if (known == word) return source;
  }
  return nullptr;
}

bool areBranchQuestsOpen() { return UserDataManager::getInstance().level >= kBranchQuestLevel; }

Ref<RButton> makeButton(const char* folder, const Source& source, Value data = nullptr) {
  // The picture's stem gets the number of the button's state: folder "small" and "btn_hd" give
  // "small/btn_hd1.png" and "small/btn_hd2.png".
  const std::string stem = concat("assets/images/img/btn_jump/", folder, "/", source.picture);
  return make<PSwfLoaderButton>(StatePaths{stem + "1.png", stem + "2.png"}, [key = source.key, data] {
    key ? Screens::open(key, data) : FramePorts::openEvents(nullptr);
  });
}

}  // namespace

void NonePanel::updateType(SynthesisKind kind) {
  disposeChildren();
  addImage(kEmptyPicture, "assets/images/ui/forgeUI/forge/tips_none.png");
  addChild(makeButton("forge", kind == SynthesisKind::Treasure ? kWandering : kRoamingBosses), kLowestButton);
  // Only equipment gets this second button, 70 above the first, at y 460.
  if (kind == SynthesisKind::Equipment && areBranchQuestsOpen()) {
    addChild(makeButton("forge", kBranchQuests), kLowestButton - Point(0, kEmptyStatePitch));
  }
}

// The level is checked once, here, so the panel keeps that answer for as long as it lives.
JumpPanel::JumpPanel() : RSprite(true), branchQuestsOpen_(areBranchQuestsOpen()), buttons_(add<RSprite>(true)) {
  addLabel({}, Lan::t(kSourcesTitle),
           {.color = ColorManager::TXT_COLOR_BLACK, .size = 20, .width = 290, .align = TextAlign::Right});
}

void JumpPanel::updateMatterTb(const MatterTb& product) {
  buttons_->disposeChildren();
  std::map<const Source*, Ref<RButton>> shown;
  Point at = kFirstJump;
  for (const std::string& word : split(product.turn_to, "|")) {
    const Source* source = sourceOf(word);
    // Unknown words and closed branch quests are passed over before the position moves on, so they
    // leave no gap.
    if (!source || (source == &kBranchQuests && !branchQuestsOpen_)) continue;
    // A source has one button, at the place of its last word.
    Ref<RButton>& button = shown[source];
    // The entry is null at the first word of a source. For "zhixian_norm|zhixian_spec" the button
    // at y 30 is discarded and the one at y 85 stays.
    if (button) button->discard();
    // Passes the whole word, because sourceOf() dropped its number only for the lookup.
    const Value data = source == &kWandering ? make<InfoSystemJump>(word)->toData() : Value(nullptr);
    button = buttons_->addChild(makeButton("small", *source, data), at);
    at.y += kJumpPitch;
  }
}
