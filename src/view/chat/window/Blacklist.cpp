/*
 * Keeps the player's blocked users and shows them in a drawer at the right edge of the screen. The
 * stored file is the source for changes: add() and del() read it, alter the list and pass it to
 * save(), which writes it back and has keepList() replace the copy in memory and rebuild the rows.
 * isUser() looks only at that copy, so a change that skips keepList() would not reach it.
 */
#include "view/chat/window/Blacklist.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/StageArea.h"
#include "core/storage/UserFile.h"
#include "model/UserDataManager.h"
#include "platform/data/Strings.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tween.h"
#include "ui/button/PSwfLoaderButton.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/PScroll.h"

namespace {

constexpr double kHandleWidth = 46;
constexpr Size kOpenSize{304, 412};
constexpr Rect kPane{54, 16, 280, 380};
constexpr double kRowPitch = 45;

// The name holds both player and server, so each character has a list of its own.
std::string fileName() { return concat(playerId(), "_", UserFile::getUserData().serverID, "_blacklist.list"); }

std::vector<Blacklist::Entry> storedWithout(int uid) {
  auto entries = Blacklist::getList();
  std::erase_if(entries, [uid](const Blacklist::Entry& entry) { return entry.uid == uid; });
  return entries;
}

class BlacklistItem : public RSprite {
 public:
  explicit BlacklistItem(const Blacklist::Entry& entry) : RSprite(true) {
    graphics().fillRect({0, 0, kPane.width, kRowPitch}, 0, 0);
    const std::string icon = "assets/images/ui/chat/xx.png";
    // The id is captured by value, because del() rebuilds the rows and disposes of the one that
    // was tapped.
    add<PSwfLoaderButton>(StatePaths{icon, icon}, [uid = entry.uid] {
      Blacklist::getInstance().del(uid);
    })->moveClickNum = Tap::kTravel;
    addLabel({46, 4}, escapeHtml(entry.name), {.color = ColorManager::TXT_COLOR_WHITE, .width = 196});
  }
};

}  // namespace

Blacklist::Blacklist() : RSprite(true) {
  setPosition(StageArea::shown().width - kHandleWidth, (GameManager::stageHeight - kOpenSize.height) / 2);
  graphics().fillRect({kHandleWidth, 0, kOpenSize.width - kHandleWidth, kOpenSize.height}, 0x1E140C, 0.95);
  addImage({}, "assets/images/ui/chat/hmd.png");
  rows_ = make<RSprite>(true);
  scroll_ = Sprite::add<PScroll>(kPane.x, kPane.y, kPane.width, kPane.height, rows_);
  on(Mouse::kClick, [this](MouseEvent& event) {
    // Only a tap on the drawer itself, within the 46 units of its handle, opens or closes it; taps
    // on its children have another target.
    if (event.target == this && event.local().x < kHandleWidth) toggle();
  });
  into();
}

std::vector<Blacklist::Entry> Blacklist::getList() {
  std::vector<Entry> entries;
  for (const Value& pair : UserFile::getFile(fileName())) entries.push_back({pair[0].toInt(), pair[1].toString()});
  return entries;
}

void Blacklist::add(const std::string& name, int uid) {
  // Taking the id out first keeps it unique: a user who is added again moves to the end, under the
  // new name.
  auto entries = storedWithout(uid);
  entries.push_back({uid, name});
  save(std::move(entries));
}

void Blacklist::del(int uid) { save(storedWithout(uid)); }

bool Blacklist::isUser(int uid) const { return std::ranges::find(entries_, uid, &Entry::uid) != entries_.end(); }

void Blacklist::save(std::vector<Entry> entries) {
  Value stored = Value::list();
  // The id is stored as text, and getList() turns it back into a number. The order of the pair, id
  // and then name, must match there.
  for (const Entry& entry : entries) stored.push(Value::list({concat(entry.uid), entry.name}));
  UserFile::saveFile(stored, fileName());
  keepList(std::move(entries));
}

void Blacklist::keepList(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  rows_->disposeChildren();
  // The number of rows so far gives the place of the next one: 0, 45, 90 and so on.
  for (const Entry& entry : entries_) rows_->addAt<BlacklistItem>({0, rows_->numChildren() * kRowPitch}, entry);
  scroll_->autoMove();
}

void Blacklist::toggle() {
  open_ = !open_;
  // On a stage 1000 wide, the open drawer lies at 696 and the closed one at 954, with just its
  // handle in view.
  tween(this, 0.5s, {.x = StageArea::shown().width - (open_ ? kOpenSize.width : kHandleWidth)});
}
