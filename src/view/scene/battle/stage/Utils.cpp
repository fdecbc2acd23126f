#include "view/scene/battle/stage/Utils.h"

#include <cmath>
#include <map>

#include "core/GameManager.h"
#include "core/rtools/Colors.h"
#include "gpu/text/CText3D.h"
#include "model/tb/skill/SkillTb.h"
#include "model/tb/skill/XinfaTb.h"
#include "platform/base/Loop.h"
#include "platform/data/Strings.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/texture/Image.h"
#include "platform/tween/Tween.h"
#include "ui/base/RFilter.h"
#include "ui/text/RTextField.h"
#include "view/scene/battle/stage/TextureList.h"

namespace Utils {
namespace {

constexpr auto kMove = 0.3s;  // Every entry and exit takes so long.
constexpr auto kStay = 0.5s;

constexpr int kDigitAdvance = 27;
constexpr auto kNumberFade = 0.2s;
constexpr auto kNumberLife = 2 * kMove + kNumberFade;
constexpr auto kFlightStep = 10ms;
constexpr int kFurthestShift = 3;  // In number heights, either way.
constexpr int kWordRise = 20;

constexpr char kBannerBackground[] = "battle_skill_bg";
constexpr int kBannerTop = 100;              // Banners drop from here, and fade back to it.
constexpr Point kSkillBannerRest{200, 200};  // From the middle of the screen's top edge.
constexpr Point kSkillBannerCorner{-116, -31};
constexpr Point kSkillNameAt{20, 8};
constexpr Point kLevelMarkAt{120, 24};
constexpr Point kFirstBuffAt{188, 21};
constexpr int kSkillNameGap = 4;  // Between the name and the first buff's icon.
constexpr Point kSecondBuffAt{228, 21};
constexpr Point kArtMarkAt{12, 10};
constexpr Point kArtNameAt{52, 10};
constexpr uint32_t kArtNameColor = 0xFF41B5;

constexpr int kSpecialLeftX = -267;  // From the middle of the screen.
constexpr int kSpecialRightX = 50;
constexpr int kSpecialRestY = 350;
constexpr Point kSpecialIconAt{164, 18};
constexpr int kSpecialIconPitch = 34;
constexpr auto kSpecialStay = 1s;

constexpr int kIconGoalInset = 100;
constexpr auto kIconFlight = 10s;
constexpr int kChainStartBeyond = 200;

constexpr int kRoundBannerShift = 42;
constexpr int kRoundNumberIndent = 80;
constexpr double kStampScale = 4;
constexpr auto kStampFade = 0.6s;

struct SkillBanner {
  Ref<SkillTb> skill;
  Ref<Sprite> view;
};

// A damage or heal number on its way up.
struct NumberFlight {
  Ref<Sprite> number;
  Rect start;
  int rise;
  int64_t born;
};

struct BoutCache {
  std::map<int, SkillBanner> skills;
  std::map<std::string, Ref<Image>> reused;
  std::vector<Ref<Sprite>> shownBanners;
  std::vector<NumberFlight> numbers;
};

BoutCache& cache() { return singleton<BoutCache>(); }

// Skill banners by skill id, drawn once a play.
std::map<int, Ref<Sprite>>& banners() { return singleton<std::map<int, Ref<Sprite>>>(); }

// The one picture of that name, stopped in whatever it was doing.
Ref<Image> reusedPicture(const std::string& name) {
  Ref<Image>& image = cache().reused[name];
  if (!image) image = picture(name);
  image->endJobs();
  return image;
}

Ref<Image> buffIcon(std::string_view iconId) { return picture(concat("buff/", iconId)); }

TweenOptions thenRemove(DisplayObject& floater, Duration delay) {
  return {.delay = delay, .onComplete = [&floater] { floater.removeFromParent(); }};
}

TweenOptions thenDiscard(DisplayObject& floater, Duration delay) {
  return {.delay = delay, .onComplete = [&floater] { floater.discard(); }};
}

void fadeInAndRise(DisplayObject& floater) {
  floater.setAlpha(0);
  floater.tween(floater, kMove, {.alpha = 1});
  floater.tween(floater, kMove, {.y = floater.y() - kWordRise, .alpha = 0}, thenRemove(floater, kMove + kStay));
}

void drop(Sprite& banner, double restY, Action landed) {
  banner.tween(banner, kMove, {.y = restY}, {.ease = Ease::ElasticOut, .onComplete = std::move(landed)});
}

// Takes a buff icon off its banner and sends it to that side's corner.
void flyToSide(Image& icon, Sprite& layer, bool toLeft) {
  layer.addChild(Ref<Image>(&icon), icon.localTo(layer));
  TweenOptions flight = thenDiscard(icon, kStay);
  flight.ease = Ease::ElasticOut;
  icon.tween(icon, kIconFlight, {.x = toLeft ? kIconGoalInset : GameManager::stageWidth - kIconGoalInset, .y = 0},
             flight);
}

Ref<Sprite> getNUM(int value) {
  const auto number = make<Sprite>();
  const char* set = value > 0 ? "battle_hurt_num_lv_" : "battle_hurt_num_hong_";
  for (const char glyph : concat(value > 0 ? '+' : '-', std::abs(int64_t{value}))) {
    number->addChild(picture(concat(set, glyph)), {kDigitAdvance * number->numChildren(), 0});
  }
  return number;
}

// How far a number has risen at that age, as its tweens move it.
double risen(int rise, Duration age) {
  if (age < kMove) return 3 * rise * eased(Ease::QuadOut, age / kMove);
  if (age < 2 * kMove) return 3 * rise;
  return 3 * rise + rise * eased(Ease::QuadOut, std::min<double>(1, (age - 2 * kMove) / kNumberFade));
}

// Whether a number starting now in `box` would cross, on its way, one that is still in flight beside it.
bool crosses(const Sprite& parent, Rect box, int rise, int64_t now) {
  for (const NumberFlight& other : cache().numbers) {
    const Rect& otherBox = other.start;
    if (other.number->parent() != &parent || otherBox.right() <= box.x || box.right() <= otherBox.x) continue;
    for (Duration age{}; age < kNumberLife; age += kFlightStep) {
      const Duration otherAge = std::chrono::milliseconds(now - other.born) + age;
      if (otherAge >= kNumberLife) break;
      const double apart = (box.y - risen(rise, age)) - (otherBox.y - risen(other.rise, otherAge));
      if (std::abs(apart) < box.height) return true;
    }
  }
  return false;
}

// The top nearest the box's own at which a new number stays clear of the others on their way up: a whole number of its
// heights below or above, the nearer first and below before above. Where there is no room it keeps `top`.
double clearTop(const Sprite& parent, Rect box, int rise) {
  const int64_t now = Loop::now();
  std::erase_if(cache().numbers, [&](const NumberFlight& flight) {
    return !flight.number->parent() || std::chrono::milliseconds(now - flight.born) >= kNumberLife;
  });
  const double top = box.y;
  for (int shift = 0; shift <= kFurthestShift; ++shift) {
    for (const int side : {1, -1}) {
      box.y = top + side * shift * box.height;
      if (!crosses(parent, box, rise, now)) return box.y;
      if (shift == 0) break;
    }
  }
  return top;
}

Ref<CText3D> getDrawBtimMap(const SkillTb& skill) {
  // The name has the room as far as the first buff's icon, which a skill with buffs lays beside it.
  const LabelStyle style{.color = RTools::getTipsTFColor(skill.colors),
                         .size = 20,
                         .bold = true,
                         .width = kFirstBuffAt.x - kSkillNameAt.x - kSkillNameGap,
                         .outline = RFilter::BORDER_BLACK};
  return make<CText3D>(escapeHtml(skill.name()), RTextField::label({}, "", style));
}

// A picture that slams down on the middle of the screen, stays and fades.
Ref<Sprite> stamp(Sprite& parent, const char* name, int shift, Duration entry, Duration stay) {
  const auto banner = parent.addAt<Sprite>({GameManager::stageWidth / 2 + shift, GameManager::stageHeight / 2});
  const auto image = picture(name);
  banner->addChild(image, {-std::floor(image->width() / 2), -std::floor(image->height() / 2)});
  banner->setScale(kStampScale);
  banner->tween(banner, entry, {.scale = 1});
  banner->tween(banner, kStampFade, {.alpha = 0}, thenDiscard(*banner, entry + stay));
  return banner;
}

const char* wordOf(HurtType type) {
  switch (type) {
    case HurtType::Dodge: return "shanbi";
    case HurtType::Critical: return "baoji";
    case HurtType::Parry: return "zhaojia";
    case HurtType::Consecutive: return "lianxugongji";
    case HurtType::Stun: return kStunMark;
    default: return nullptr;
  }
}

}  // namespace

Ref<Image> picture(std::string_view name) {
  return make<Image>(TextureList::getManagerTexture(TextureList::kUi, name));
}

void prepareSkill(const SkillTb& skill) {
  Ref<Sprite>& view = banners()[skill.id];
  if (view && view->numChildren() > 0) return;  // Or it went with a floater that was freed.
  view = make<Sprite>();
  view->addChild(picture(kBannerBackground));
  view->addChild(getDrawBtimMap(skill), kSkillNameAt);
  view->addChild(picture(concat("d", skill.level_init, "c")), kLevelMarkAt);
}

void registerSkill(const Ref<SkillTb>& skill) {
  if (cache().skills.contains(skill->id)) return;
  prepareSkill(*skill);
  cache().skills[skill->id] = {skill, banners()[skill->id]};
}

void dispose() {
  // Out of their floaters, which go with the bout.
  for (const auto& [id, view] : banners()) view->removeFromParent();
  cache() = {};
}

void disposePlay() {
  dispose();
  for (const auto& [id, view] : std::exchange(banners(), {})) view->dispose();
}

void showHurt(Sprite& parent, double value, Point at, int rise) {
  const auto number = getNUM(toInt(value));
  const double left = at.x - std::floor(number->width() / 2);
  Rect box{left, at.y, number->width(), number->height()};
  box.y = clearTop(parent, box, rise);
  const double top = box.y;
  parent.addChild(number, {left, top});
  cache().numbers.push_back({number, box, rise, Loop::now()});
  number->tween(number, kMove, {.y = top - 3 * rise});
  number->tween(number, kNumberFade, {.y = top - 4 * rise, .alpha = 0}, thenDiscard(*number, 2 * kMove));
}

void specialsEffect(Sprite& parent, HurtType type, Point at) {
  const char* word = wordOf(type);
  if (!word) return;
  const auto image = reusedPicture(word);
  parent.addChild(image, at);
  // A fighter near the screen's edge would push the word past it, and the camera may pan its layer further while
  // it shows: every frame, slide it back inside, keeping its height.
  const auto keepInside = [self = image.get()] {
    const Sprite* layer = self->parent();
    if (!layer) return;
    const double screenRight = Stage::get().stageWidth();
    const Point left = layer->localToGlobal(self->position());
    const double right = layer->localToGlobal(self->position() + Point(self->width(), 0)).x;
    if (right > screenRight)
      self->setX(layer->globalToLocal({screenRight - (right - left.x), left.y}).x);
    else if (left.x < 0)
      self->setX(layer->globalToLocal({0, left.y}).x);
  };
  keepInside();
  image->onFrame(keepInside);
  fadeInAndRise(*image);
}

void showXinfaName(Sprite& parent, const XinfaTb& xinfa, Point at) {
  const auto banner = parent.addAt<Sprite>(at);
  banner->addChild(picture(kBannerBackground));
  banner->addChild(picture("jin"), kArtMarkAt);
  banner->addAt<CText3D>(kArtNameAt, escapeHtml(xinfa.type_name), kArtNameColor);
  fadeInAndRise(*banner);
}

void showSkillName(Sprite& parent, int skillId, bool isLeft, Point offset, bool isBuff) {
  const auto found = cache().skills.find(skillId);
  if (found == cache().skills.end()) return;
  const auto& [skill, view] = found->second;

  const Point rest = kSkillBannerRest + offset + Point(GameManager::stageWidth / 2.0, 0);
  const auto wrapper = parent.addAt<Sprite>({rest.x, kBannerTop});
  wrapper->addChild(view, kSkillBannerCorner);
  cache().shownBanners.push_back(wrapper);

  std::vector<std::pair<Ref<Image>, bool>> flights;
  const auto addBuff = [&](int id, int icon, int aim, Point at) {
    if (!isBuff || id <= 0) return;
    const bool onCaster = aim == 1 || aim == 3;
    flights.emplace_back(wrapper->addChild(buffIcon(concat(icon)), kSkillBannerCorner + at), onCaster == isLeft);
  };
  addBuff(skill->buff1_id, skill->buff1_icon, skill->buff1_aim, kFirstBuffAt);
  addBuff(skill->buff2_id, skill->buff2_icon, skill->buff2_aim, kSecondBuffAt);
  drop(*wrapper, rest.y, [&parent, flights] {
    for (const auto& [icon, toLeft] : flights) flyToSide(*icon, parent, toLeft);
  });
}

void showLianji(Sprite& parent, int type, Point at) {
  if (type != 1 && type != 2) return;
  const auto count = reusedPicture(type == 1 ? "battle_lianji_2_bmp" : "battle_lianji_3_bmp");
  parent.addChild(count, {GameManager::stageWidth + kChainStartBeyond, at.y});
  const Point goal = at + (type == 1 ? Point(0, -100) : Point(-50, 10));
  count->tween(count, kMove, {.x = goal.x, .y = goal.y}, thenRemove(*count, 0s));
}

void killSkillNames() {
  for (const auto& wrapper : std::exchange(cache().shownBanners, {})) {
    // Removed, not disposed: the banner inside it serves the whole bout.
    wrapper->tween(wrapper, kMove, {.y = kBannerTop, .alpha = 0}, thenRemove(*wrapper, kStay));
  }
}

void showUseSkill(Sprite& parent, const std::vector<std::string>& buffIcons, bool isLeft) {
  const double x = GameManager::stageWidth / 2.0 + (isLeft ? kSpecialLeftX : kSpecialRightX);
  Sprite& banner = *parent.addAt<Sprite>({x, kBannerTop});
  banner.addChild(picture("userSkill"));
  std::vector<Ref<Image>> icons;
  for (const std::string& id : buffIcons) {
    icons.push_back(banner.addChild(buffIcon(id), kSpecialIconAt + Point(kSpecialIconPitch * icons.size(), 0)));
  }
  drop(banner, kSpecialRestY, [&parent, &banner, icons, isLeft] {
    for (const auto& icon : icons) flyToSide(*icon, parent, isLeft);
    banner.tween(banner, kMove, {.y = kBannerTop, .alpha = 0}, thenDiscard(banner, kSpecialStay));
  });
}

void showRound(Sprite& parent, int number) {
  const auto banner = stamp(parent, "dijichang", kRoundBannerShift, 0.5s, 0.5s);
  banner->addChild(picture(concat("dijichang_", number)),
                   banner->childAt(0)->position() + Point(kRoundNumberIndent, 0));
}

void showKO(Sprite& parent) { stamp(parent, "battle_bmp_ko", 0, 0.4s, 1s); }

}  // namespace Utils
