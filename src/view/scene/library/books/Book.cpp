/*
 * Draws one skill book in two steps that callers run in order. initPanle takes the entry, chooses
 * the cover and sets the marks with their touch listeners, and addicon then draws the name, icon
 * and sealed mark from what initPanle stored. Child order gives the layering: cover at 0, name at
 * 1, icon at 2, marks above. When the book joins the stage, the name's least size is worked out
 * again from the scale it is shown at.
 */
#include "view/scene/library/books/Book.h"

#include <algorithm>
#include <cmath>

#include "core/ConfigManager.h"
#include "core/rtools/Colors.h"
#include "gpu/base/CMouseEvent3D.h"
#include "gpu/image/CImage3D.h"
#include "gpu/image/CImage3DCache.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "ui/message/RCircleLoading.h"
#include "ui/text/RTextField.h"
#include "view/scene/library/books/TextureManage.h"

namespace {

constexpr char kCoverGroup[] = "bg";
constexpr char kBlankName[] = "name";
constexpr Rect kNameColumn{111, 12, 35, 160};
constexpr Point kIconAt{22, 42};
constexpr double kIconScale = 0.8;
constexpr Point kMarkAt{4, 2};
constexpr char kSealedMark[] = "assets/images/ui/skillSealed/rect.png";

}  // namespace

Book::Book(Ref<CTextureAtlas> atlas) : atlas_(std::move(atlas)), nameFloor_(TextField::kReadableSize) {
  on(kAddedToStage, [this] { fitNameToItsScale(); });
}

void Book::dispose() {
  press_.cancel();
  release_.cancel();
  newMark_.reset();
  topMark_.reset();
  cover_.reset();
  name_.reset();
  icon_.reset();
  sealedMark_.reset();
  // Forgetting what was drawn makes a later addicon draw the name and icon again.
  drawnName_.clear();
  drawnSkill_ = 0;
  CSprite3D::dispose();
}

void Book::showCover(const std::string& region, const std::string& cacheName) {
  Ref<Texture> texture = TextureManage::findTexture(kCoverGroup, cacheName);
  // The cache key is the skill's name, but the cover depends on its quality. A skill cached with
  // book_2 that now has quality 3 fails this test, and its cached cover is replaced by book_3.
  if (!texture || texture->name() != region)
    texture = TextureManage::addTexture(kCoverGroup, cacheName, atlas_->texture(region));
  if (!cover_) {
    cover_ = make<CImageTextture3D>(texture, true);  // Takes the presses of the book, of its stack and of its wheel.
    addChildAt(cover_, 0);
  } else {
    cover_->showTexture(texture);
  }
}

void Book::initPanle(const Ref<InfoSkillEntry>& entry, bool blank, bool sealed) {
  data_ = entry;
  blank_ = blank || !entry;
  sealed_ = sealed;
  // A book may be given a new entry while in use, so the marks and listeners of the former one go
  // first.
  if (newMark_) newMark_->removeFromParent();
  if (topMark_) topMark_->removeFromParent();
  newMark_.reset();
  topMark_.reset();
  press_.cancel();
  release_.cancel();
  if (!entry) {
    skillTb_.reset();
    showCover("book_1", kBlankName);
    return;
  }
  skillTb_ = getTb<SkillTb>(entry->skillId());
  const int quality = entry->shownQuality();
  if (skillTb_) {
    skillTb_->colors = entry->colors;
    skillTb_->position = entry->position;
  }
  showCover(concat("book_", quality), skillTb_ ? skillTb_->name() : std::string(kBlankName));
  // isNew is read here, so a holder that wants no new mark must clear it before calling initPanle.
  if (entry->is_new == 1 && isNew) {
    addMark(newMark_, "新");
    // The release listener is added only by a press on this book, so a release that ends a drag
    // begun elsewhere does not clear the mark.
    press_ = CMouseEvent3D::addMouseEvent(*this, *this, CMouseEvent3D::MouseEvent_Down, [this] {
      release_ = CMouseEvent3D::addMouseEvent(*this, *this, CMouseEvent3D::MouseEvent_Up, [this] { changeIsNew(); });
    });
  }
  // Has to follow the new mark, because setTop gives way to it.
  if (entry->is_max_level == 1) setTop(true);
}

void Book::addicon() {
  // Called on every way out, after the icon is in place, so that a sealed book gets its mark on
  // top even when it is blank.
  const auto drawSealed = [this] {
    if (!sealed_ || sealedMark_) return;
    sealedMark_ = add<CImage3D>(kSealedMark);
    sealedMark_->setMouseEnabled(false);
  };
  if (sealedMark_ && !sealed_) {
    sealedMark_->removeFromParent();
    sealedMark_.reset();
  }
  if (blank_ || !skillTb_) {
    if (name_) name_->setVisible(false);
    if (icon_) icon_->setVisible(false);
    return drawSealed();
  }
  if (drawnSkill_ == skillTb_->id && drawnName_ == skillTb_->name()) return drawSealed();
  drawnSkill_ = skillTb_->id;
  drawnName_ = skillTb_->name();
  drawName();
  if (icon_) icon_->removeFromParent();
  icon_ = make<CSprite3D>(false);
  // With cover and name present the icon goes in at 2. A new mark added by initPanle is pushed
  // from 1 to 2 by the name and to 3 by the icon, and so stays on top.
  addChildAt(icon_, numChildren() > 1 ? 2 : numChildren());
  const auto picture = icon_->add<CImage3DCache>(skillTb_->icon_url());
  picture->setScale(kIconScale);
  icon_->setPosition(kIconAt);
  drawSealed();
}

void Book::drawName() {
  if (name_) name_->removeFromParent();
  name_ = make<CSprite3D>(false);
  addChildAt(name_, cover_ ? 1 : 0);
  // The empty name sprite is already in place, so the icon's index holds here too.
  if (ConfigManager::areaLan == kAreaVietnam) return;
  // Set along the spine: the label is laid out as a line as long as the column, then turned.
  auto field = RTextField::label({}, escapeHtml(drawnName_),
                                 {.color = RTools::getTFColor(skillTb_->colors),
                                  .size = 24,
                                  .bold = true,
                                  .width = kNameColumn.height,
                                  .align = TextAlign::Center,
                                  .least = nameFloor_});
  const auto text = name_->add<CText3D>(escapeHtml(drawnName_), field);
  text->setRotation(90);
  // The turn by 90 degrees makes the line run down and its height reach to the left, so the origin
  // is the column's top right corner: x = 111 + 35 = 146, y = 12.
  text->setPosition(kNameColumn.x + kNameColumn.width, kNameColumn.y);
}

// A book that a panel or a wheel shows smaller sets its name no smaller than the readable floor over that scale.
void Book::fitNameToItsScale() {
  const DisplayObject* holder = parent();
  if (!holder) return;
  const auto sizeOf = [](const Matrix& matrix) { return std::sqrt(std::abs(matrix.determinant())); };
  double shown = sizeOf(holder->globalMatrix()) / sizeOf(Stage::get().designMatrix());
  const double holderScale = std::sqrt(std::abs(holder->scaleX() * holder->scaleY()));
  // Uses the holder's least scale in place of its present one. A book shown at 0.8 in a holder at
  // scale 1 that shrinks to 0.5 counts as 0.4, so the name's floor is 2.5 times the readable size,
  // rounded up. The least scale must be set before the book joins the stage, when this runs.
  if (holderScale > holderLeast_) shown *= holderLeast_ / holderScale;
  // The cap at 1 keeps an enlarged book from lowering the floor below the readable size.
  const double floor = shown > 0 ? std::ceil(TextField::kReadableSize / std::min(shown, 1.0)) : nameFloor_;
  if (floor == nameFloor_) return;
  nameFloor_ = floor;
  if (name_ && !drawnName_.empty() && skillTb_) drawName();
}

void Book::addMark(Ref<CImageTextture3D>& mark, const std::string& region) {
  mark = add<CImageTextture3D>(atlas_->texture(region), false, kMarkAt.x, kMarkAt.y);
}

void Book::setTop(bool flag) {
  if (!flag || !data_) return;
  data_->is_max_level = 1;
  // Both marks use the same spot, and the new mark wins. A book whose isNew is off has no new mark
  // and shows the top one at once.
  if (data_->is_new == 1 && newMark_) return;
  if (!topMark_) addMark(topMark_, "顶级");
}

void Book::changeIsNew() {
  if (!data_ || data_->is_new != 1 || !isNew) return;
  // A further release alone sends nothing; it takes another press to add the listener again.
  release_.cancel();
  const Ref<InfoSkillEntry> entry = data_;
  RCircleLoading::send("UserSkillService.changeNewSkill", {playerId(), entry->system_skill_id},
                       {.success = [entry, cleared = guard([this] { clearNewMark(); })] {
                         entry->is_new = 0;
                         cleared();
                       }});
}

void Book::clearNewMark() {
  press_.cancel();
  release_.cancel();
  if (newMark_) newMark_->removeFromParent();
  newMark_.reset();
}
