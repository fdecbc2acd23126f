/*
 * Runs a talk as a chain of callbacks: an optional picture, then talk(), then sayNext() once for
 * each line, then end(). Each finished line raises kComplete on the bubble, which leads to the
 * next. end() removes the object and picks one follow-up: a quick battle, the award left by a
 * battle, or the change record that came with the talk. Without a table row there are no lines,
 * and the talk goes straight to end().
 */
#include "view/scene/newHotel/NpcXK.h"

#include "core/GameManager.h"
#include "model/UserDataManager.h"
#include "model/tb/TbResourceManager.h"
#include "model/tb/inn/INNNpcTb.h"
#include "platform/data/Strings.h"
#include "ui/talk/NpcTalk.h"
#include "view/scene/battle/NowPKBattleScene.h"
#include "view/scene/battle/quick/MiniPK.h"
#include "view/scene/newHotel/NewHotelScene.h"
#include "view/scene/newHotel/ShowPic.h"

namespace newHotel {

namespace {

// Marks data for the talk after a battle, and is also stamped on the battle that end() starts.
constexpr char kBattleType[] = "newHotel";
constexpr char kPlayerMark[] = "0%";
constexpr char kSpeakerMark = '`';

}  // namespace

// With the name Hero, "a`Hi 0%|b`Welcome" gives speaker a saying "Hi Hero" and speaker b saying
// "Welcome". A piece without the speaker mark, or with another speaker, is dropped.
std::vector<NpcXK::Line> NpcXK::lines(const std::string& script, const std::string& playerName) {
  std::vector<Line> said;
  for (const std::string& line : split(script, "|")) {
    const auto mark = line.find(kSpeakerMark);
    if (mark == std::string::npos) continue;
    Line entry{line.substr(0, mark), line.substr(mark + 1)};
    if (entry.speaker != "a" && entry.speaker != "b") continue;
    if (const auto at = entry.text.find(kPlayerMark); at != std::string::npos) {
      entry.text.replace(at, std::string_view(kPlayerMark).size(), playerName);
    }
    said.push_back(std::move(entry));
  }
  return said;
}

NpcXK::NpcXK(Value data, Apply apply) : data_(std::move(data)), apply_(std::move(apply)) {
  // The bubble is a child of the game box, not of this sprite, so it has to be discarded
  // separately.
  onDispose([this] {
    if (bubble_) bubble_->discard();
  });
  row_ = getTb<INNNpcTb>(data_["sys_npc_id"]);
  if (row_) awardText_ = row_->award_text();
  if (row_ && row_->pic_id != 0 && !isBattle()) {
    GameManager::gameBox->addChild(make<ShowPic>(*this, row_->pic_id, row_->pic_text(), guard([this] { talk(); })));
    return;
  }
  // A later turn: whoever made the talk keeps it before it runs.
  after({}, [this] { talk(); });
}

bool NpcXK::isBattle() const { return data_["type"].toString() == kBattleType; }

void NpcXK::talk() {
  std::string script;
  if (row_) script = isBattle() ? (data_["isWin"].toBool() ? row_->win_text : row_->lose_text) : row_->show_text;
  lines_ = lines(script, UserDataManager::getInstance().name);
  next_ = 0;
  sayNext();
}

void NpcXK::sayNext() {
  if (next_ >= lines_.size()) {
    if (bubble_) bubble_->discard();
    bubble_ = nullptr;
    return end();
  }
  const Line& line = lines_[next_++];
  // One bubble serves the whole talk, so the listener is attached just once.
  if (!bubble_) {
    bubble_ = make<NpcTalk>();
    GameManager::gameBox->addChild(bubble_);
    listen(bubble_, Events::kComplete, [this] { sayNext(); });
  }
  const UserDataManager& player = UserDataManager::getInstance();
  if (line.speaker == "a") {
    bubble_->update(std::atoi(player.iconID.c_str()), player.name, line.text, true);
  } else {
    bubble_->update(row_ ? row_->figure : 0, row_ ? row_->name() : std::string(), line.text, false);
  }
}

void NpcXK::end() {
  // discard() disposes this object, so what is needed afterwards is copied into locals first.
  Apply apply = apply_;
  const Value data = data_;
  const std::string awardText = awardText_;
  discard();
  // A battle comes before anything else: apply is not called on this path, and the result goes to
  // miniPKFun() instead.
  if (data.has("pk_id")) {
    const Value battle =
        Value::object({{"pkID", data["pk_id"]}, {"type", kBattleType}, {"sys_npc_id", data["sys_npc_id"]}});
    MiniPK::getInstance().show(battle, [](const Value& result) { NewHotelScene::getInstance().miniPKFun(result); });
    return;
  }
  if (data["type"].toString() == kBattleType) {
    Value& pending = NowPKBattleScene::getInstance().awardHotel;
    if (pending.isNull()) return;
    // Taking the award out leaves null behind, so it cannot be credited a second time.
    Value award = std::exchange(pending, Value());
    award.set("tempText", awardText);
    return apply(award, awardText);
  }
  if (data.has("change_info")) {
    Value record = data["change_info"];
    record.set("tempText", awardText);
    apply(record, awardText);
  }
}

}  // namespace newHotel
