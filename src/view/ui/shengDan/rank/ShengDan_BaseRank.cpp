#include "view/ui/shengDan/rank/ShengDan_BaseRank.h"

#include "core/Lan.h"
#include "core/rtools/Format.h"
#include "model/rtools/PlayerText.h"
#include "platform/data/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"
#include "ui/base/PCountdown.h"
#include "ui/base/RFilter.h"
#include "ui/button/PBmpButton.h"
#include "ui/grid9/GridBitmapData.h"
#include "ui/icon/ItemDropDataBox.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/RVScrollBar.h"
#include "ui/sheet/CBigImages.h"
#include "view/ui/shengDan/ShengDanUI.h"

namespace {

constexpr double kWidth = 860;
// Everything stands low enough that the dialog's title does not cover the column heading.
constexpr double kHeadingY = 66;
constexpr Point kListAt{20, 96};
constexpr double kRowPitch = 69;
constexpr Point kSelfAt{20, 426};
constexpr Point kTipAt{30, 514};
constexpr Point kSwitchAt{690, 510};
// The strip is pale: its light figures read only with an outline.
constexpr GlowFilter kOnPale = RFilter::BORDER_BLACK;
// In the player's own strip: the time left until the awards, and the note that ends where it does.
constexpr Point kLeftAt{500, 22};
constexpr double kNoteRight = 790, kClockGap = 6;
constexpr uint32_t kTip = 500016, kNotRanked = 500014, kLeft = 2001019, kNone = 500041, kTaken = 500018;

Ref<PSwfBitmap> sliced(const std::string& path, Size size, Padding insets) {
  return make<PSwfBitmap>(path, 0, 0, [size, insets](PSwfBitmap& picture) {
    if (picture.bitmapData())
      picture.updateBitmapData(
          RTools::getGrid9BitmapData(picture.bitmapData(), int(size.width), int(size.height), insets));
  });
}

ShengDanUI& panel() { return ShengDanUI::getInstance(); }

}  // namespace

namespace shengDan {

// One place: medal or number, name, contribution and the place's award. It takes input, or the award's icons could
// not open their tips.
class ShengDan_RankItem : public ShengDanBase {
 public:
  ShengDan_RankItem() : ShengDanBase(true) {}
  void updata(const Value& entry, int place) {
    addChild(sliced("assets/images/img/bg_item_1.png", {800, 64}, {20}));
    if (place <= 3) {
      addImage({50, 5}, concat("assets/images/img/rank/rank_", place, ".png"));
    } else {
      addLabel({78, 8}, concat(place), {.color = 0x530E06, .size = 40, .bold = true, .align = TextAlign::Center});
    }
    addLabel({270, 18}, RTools::escapePlayerName(entry["zm_name"].toString()),
             {.color = 0xFF6204, .align = TextAlign::Center});
    addLabel({450, 18}, entry["contribution"].toString(), {.color = 0x530E06, .align = TextAlign::Center});
    const DropList rewards(entry["reward_info"]);
    double x = 640 - 75.0 * double(rewards.size()) / 2;
    for (const DropRecord& drop : rewards) {
      addAt<ItemDropDataBox>({x, -3}, drop, 0, 0, 2, false);
      x += 75;
    }
  }
};

// The rows of places 1 and on; the list's first entry is never a place.
class ShengDan_RankList : public Sprite {
 public:
  void updata(const Value& list) {
    removeChildren();
    for (size_t place = 1; place < list.size(); ++place)
      addAt<ShengDan_RankItem>({0, kRowPitch * double(place - 1)})->updata(list[place], int(place));
  }
};

// The player's own strip: contribution, place, and the claim or why there is none.
class ShengDan_AllRankSelf : public ShengDanBase {
 public:
  ShengDan_AllRankSelf(bool current, int kind) : ShengDanBase(true), current_(current) {
    addChild(sliced("assets/images/img/bg_user_duan.png", {820, 73}, {30, 120, 30, 100}));
    const auto me = addPicture({20, 20}, panel().getBIG(), "me");
    contribution_ = addLabel({me->x() + 155, 16}, "", {.color = 0xFFEA00, .size = 30, .outline = kOnPale});
    const auto rank = addPicture({300, 20}, panel().getBIG(), current ? "curr_rank" : "past_rank");
    place_ = addLabel({rank->x() + 155, 16}, "", {.color = 0xFFEA00, .size = 30, .outline = kOnPale});
    note_ = addLabel({kNoteRight, 22}, "",
                     {.color = 0xFFF1D4, .size = 26, .bold = true, .align = TextAlign::Right, .outline = kOnPale});
    claim_ = addAt<PBmpButton>({650, 8}, panel().getBIG(), "get_", [kind] { panel().getRankAward(kind); });
    updatastatus(-1);
  }

  void updata(const Value& content) {
    contribution_->setText(content["my_contribution"].toString());
    const int rank = content["my_rank"].toInt();
    place_->setText(rank > 0 ? concat(rank) : Lan::t(kNotRanked));
    const int left = content["left_time"].toInt();
    if (current_ && left > 0) {
      // The clock follows its title, which a longer text sets smaller for both to end where the note does.
      const auto time = addLabel({}, "00:00:00", {.color = 0xFFEA00, .size = 24, .outline = kOnPale});
      const auto label = addLabel({kLeftAt.x, kLeftAt.y}, Lan::t(kLeft),
                                  {.color = 0xFFF1D4,
                                   .size = 24,
                                   .width = kNoteRight - kLeftAt.x - kClockGap - time->width(),
                                   .outline = kOnPale});
      time->setPosition(kLeftAt.x + label->textWidth() + 2 * TextField::kGutter + kClockGap, kLeftAt.y);
      countdown_ = PCountdown::askAgain(*this, left, time, [label, time] {
        label->dispose();
        time->dispose();
        panel().getAllRank();
      });
      updatastatus(-1);
      return;
    }
    updatastatus(content["can_receive"].toInt(), rank);
  }

  void updatastatus(int status, int rank = 0) {
    claim_->setVisible(status == 1);
    note_->setVisible(false);
    if (status == 2) {
      note_->setText(Lan::t(kTaken));
      note_->setVisible(true);
    } else if (status == 0 && current_ && rank > 0) {
      note_->setText(Lan::t(kNone));
      note_->setVisible(true);
    }
  }

 private:
  bool current_;
  Ref<TextField> contribution_, place_, note_;
  Ref<PBmpButton> claim_;
  Ref<PCountdown> countdown_;
};

// The last finished ranking's strip: its own place label, no countdown, and the claim of ranking kind 1.
class ShengDan_PastRankSelf : public ShengDan_AllRankSelf {
 public:
  ShengDan_PastRankSelf() : ShengDan_AllRankSelf(false, 1) {}
};

class ShengDan_AllRank : public ShengDan_BaseRank {
 public:
  explicit ShengDan_AllRank(bool current) : current_(current) {}

  void init() override {
    addPicture({}, panel().getBIG(), "title")->centerOn({kWidth / 2 - 20, kHeadingY});
    // The frame takes input, or its list could neither scroll nor show the awards' tips.
    const auto frame = addAt<RSprite>(kListAt, true);
    frame->addChild(sliced("assets/images/img/bg_scale9.png", {820, 320}, {20}));
    list_ = make<ShengDan_RankList>();
    frame->addChild(make<RVScrollBar>(10, 10, 800, 300, list_, true));
    self_ = current_ ? addAt<ShengDan_AllRankSelf>(kSelfAt, true, 2)
                     : Ref<ShengDan_AllRankSelf>(addAt<ShengDan_PastRankSelf>(kSelfAt));
    if (current_) {
      addImage(kTipAt, "assets/images/img/img_tip.png");
      addLabel(kTipAt + Point{56, 8}, Lan::t(kTip, panel().contribution_min),
               {.color = 0x530E06, .size = 24, .bold = true});
    }
    const char* name = current_ ? "past_btn" : "curr_btn";
    addAt<PBmpButton>(kSwitchAt, panel().getBIG(), name,
                      [current = current_] { current ? panel().getPastRank() : panel().getAllRank(); });
  }

  void updata(const Value& content) override {
    list_->updata(content["top_info"]);
    self_->updata(content);
  }
  void updatastatus(int status) override { self_->updatastatus(status); }

 private:
  bool current_;
  Ref<ShengDan_RankList> list_;
  Ref<ShengDan_AllRankSelf> self_;
};

// The last finished ranking: its strip claims kind 1, and its switch leads to the running ranking.
class ShengDan_PastRank : public ShengDan_AllRank {
 public:
  ShengDan_PastRank() : ShengDan_AllRank(false) {}
};

}  // namespace shengDan

Ref<ShengDan_BaseRank> ShengDan_BaseRank::create(const std::string& kind) {
  if (kind == "allRank") return make<shengDan::ShengDan_AllRank>(true);
  return make<shengDan::ShengDan_PastRank>();
}
