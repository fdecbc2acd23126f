/*
 * Sorts skill entries into groups by quality and draws each group that isn't empty as a stack of
 * books with its count. initPanle rebuilds all stacks from the groups, and a tap hands the stack's
 * group to the callback given at construction. Stacks point to the panel's own groups, so a tap
 * passes on what the group holds at that moment.
 */
#include "view/scene/library/books/Library_Book_Panel.h"

#include "core/rtools/Colors.h"
#include "gpu/base/CMouseEvent3D.h"
#include "gpu/image/CImageTextture3D.h"
#include "gpu/text/CText3D.h"
#include "gpu/texture/CTextureAtlas.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/skill/SkillTb.h"
#include "platform/data/Strings.h"
#include "ui/text/RTextField.h"
#include "view/scene/library/books/Book.h"

namespace {

constexpr double kFadePerBook = 0.2;
constexpr double kTurnPerBook = 5;
constexpr Point kCountAt{40, 190};
constexpr double kCountWidth = 80;

}  // namespace

Library_Book_Panel::Library_Book_Panel(StackTap onStack, Ref<CTextureAtlas> atlas)
    : onStack_(std::move(onStack)), atlas_(std::move(atlas)) {}

void Library_Book_Panel::dispose() {
  takeStacksOff();
  for (auto& group : groups_) group.clear();
  data_.clear();
  CSprite3D::dispose();
}

// A quality is stored one below its number, so 3 goes to index 2. The top quality has its place at
// index 4, and anything out of range, such as 0, gives -1, which callers must check.
int Library_Book_Panel::groupOf(int quality) {
  if (quality == InfoSkillEntry::kTopQuality) return 4;
  return quality >= 1 && quality <= kGroups ? quality - 1 : -1;
}

SkillEntries& Library_Book_Panel::getArr(int quality) {
  const int group = groupOf(quality);
  if (group >= 0) return groups_[group];
  // An unknown quality gets a spare list that is emptied on each such request, so nothing put
  // there lasts.
  spare_.clear();
  return spare_;
}

void Library_Book_Panel::takeStacksOff() {
  // The listeners are cancelled before their sprites are disposed.
  for (Handle& touch : touches_) touch.cancel();
  touches_.clear();
  for (const Spr& stack : stacks_) stack.sprite->dispose();
  stacks_.clear();
}

void Library_Book_Panel::initPanle(const SkillEntries& list, bool sealed, bool regroup) {
  // An empty list means drawing again from the entries already held.
  if (!list.empty()) data_ = list;
  sealed_ = sealed;
  takeStacksOff();
  // Without regroup the stacks are drawn from the groups as they stand, which keeps the changes
  // made by addItem. With it the groups are built anew from data_, which addItem does not touch.
  if (regroup) {
    for (auto& group : groups_) group.clear();
    for (const auto& entry : data_) {
      const int group = groupOf(entry->colors);
      if (group < 0) continue;
      entry->shownQuality();
      groups_[group].push_back(entry);
    }
  }
  for (int group = 0; group < kGroups; ++group) {
    if (!groups_[group].empty()) makeStack(group);
  }
}

void Library_Book_Panel::makeStack(int group) {
  const SkillEntries& entries = groups_[group];
  const int count = static_cast<int>(entries.size());
  Spr stack{.sprite = add<CSprite3D>(), .color = group + 1, .arr = &entries};
  // Placed by the number of stacks so far and not by group, so empty groups leave no gap.
  stack.sprite->setY(static_cast<double>(stacks_.size()) * kStackPitch);
  // The loop below runs from the back, so that book 0 is added last and lies on top. Book 2 gets
  // alpha 1 - 0.4 = 0.6 and a turn of 10 degrees.
  const int books = std::min(count, kBooksInStack);
  // Each further book lies under the one before, fainter and turned a little more.
  for (int k = books - 1; k >= 0; --k) {
    auto book = make<Book>(atlas_);
    book->isNew = false;
    if (k == 0) {
      // The front book shows the middle entry: index 3 of 7. It is the only one with a name and
      // icon, and the library scene opens its wheel at this entry.
      book->initPanle(entries[count / 2], false, sealed_);
    } else {
      book->initPanle(entries[k], true, sealed_);
    }
    book->addicon();
    // The pivot in the middle makes each book turn about its centre, and the equal position keeps
    // its corner where it would be without a pivot.
    book->setPivot(Book::kWidth / 2, Book::kHeight / 2);
    book->setPosition(Book::kWidth / 2, Book::kHeight / 2);
    book->setAlpha(1 - kFadePerBook * k);
    book->setRotation(kTurnPerBook * k);
    stack.sprite->addChild(book);
    if (k == 0) stack.front = book;
  }
  stack.sprite->add<CImageTextture3D>(atlas_->texture("txt_bg"), false, kCountAt.x, kCountAt.y);
  auto field = RTextField::label(
      {}, std::to_string(count),
      {.color = 0xFFF3D0, .size = 22, .bold = true, .width = kCountWidth, .align = TextAlign::Center});
  stack.sprite->addAt<CText3D>(kCountAt, std::to_string(count), field)->setMouseEnabled(false);
  // The listeners keep an index and not a pointer, because stacks_ may move its elements as it
  // grows.
  const int index = static_cast<int>(stacks_.size());
  stacks_.push_back(stack);
  touches_.push_back(CMouseEvent3D::addMouseEvent(*this, stack.sprite, CMouseEvent3D::MouseEvent_Down,
                                                  [this, index](const CMouseEvent3DValue& touch) {
                                                    pressedAt_ = {double(touch.stageX), double(touch.stageY)};
                                                    if (moveClickNum == 0) tapped(index);
                                                  }));
  touches_.push_back(CMouseEvent3D::addMouseEvent(
      *this, stack.sprite, CMouseEvent3D::MouseEvent_Up, [this, index](const CMouseEvent3DValue& touch) {
        // Either axis alone can turn a tap into a drag. With a tolerance of 20, a release 15
        // across and 18 down is still a tap, while 21 on one axis is not.
        if (moveClickNum > 0 && (std::abs(touch.stageX - pressedAt_.x) > moveClickNum ||
                                 std::abs(touch.stageY - pressedAt_.y) > moveClickNum)) {
          return;
        }
        tapped(index);
      }));
}

void Library_Book_Panel::tapped(int stack) {
  if (stack >= std::ssize(stacks_) || !onStack_) return;
  const SkillEntries* group = stacks_[stack].arr;
  onStack_(*group, true);
}

// The index counts within the group, so it fits a wheel loaded with that same group, as the
// library scene does after a tap.
std::optional<Library_Book_Panel::Found> Library_Book_Panel::getBook(int skillId) {
  for (auto& group : groups_) {
    for (int i = 0; i < std::ssize(group); ++i) {
      if (group[i]->system_skill_id == skillId) return Found{&group, i};
    }
  }
  return std::nullopt;
}

// Changes only the groups. The stacks on screen keep their books and counts until initPanle runs
// again without regroup.
std::pair<Ref<InfoSkillEntry>, SkillEntries*> Library_Book_Panel::addItem(const Ref<SkillTb>& record, bool add,
                                                                          Ref<InfoSkillEntry> entry) {
  if (!record) return {nullptr, nullptr};
  SkillEntries& group = getArr(record->colors);
  if (add) {
    group.push_back(entry);
    return {entry, &group};
  }
  const auto found = std::ranges::find_if(group, [&](const auto& held) { return held->system_skill_id == record->id; });
  if (found == group.end()) return {nullptr, nullptr};
  // Takes its own reference before the erase destroys the one in the list, so the removed entry
  // can be returned.
  Ref<InfoSkillEntry> removed = *found;
  group.erase(found);
  return {removed, &group};
}

void Library_Book_Panel::getBookChange(int skillId) {
  for (const Spr& stack : stacks_) {
    for (const auto& child : stack.sprite->children()) {
      const auto book = child.as<Book>();
      if (book && book->data() && book->data()->skillId() == skillId) book->changeIsNew();
    }
  }
}
