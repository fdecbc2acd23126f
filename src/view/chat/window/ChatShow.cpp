/*
 * Builds the window once, from the backdrop up, and afterwards only swaps the lines, the selected
 * tab and the state of the send button. Taps and keys go straight to the handlers given to the
 * constructor, so no chat logic lives here. Lines are stacked by hand: linesHeight_ holds the
 * running total, and the scroll panel has to be told of it after each change. Heights come from
 * the part of the stage that the screen shows, while the width is fixed and centred.
 */
#include "view/chat/window/ChatShow.h"

#include <algorithm>

#include "core/ColorManager.h"
#include "core/GameManager.h"
#include "core/StageArea.h"
#include "platform/data/Strings.h"
#include "platform/display/Stage.h"
#include "ui/button/PSwfButClass.h"
#include "ui/loaders/CSpriteImageCache.h"
#include "ui/loaders/PSwfBitmap.h"
#include "ui/scroll/SVSimpleScroll.h"
#include "ui/tab/RTabListPanel.h"
#include "ui/text/PInputText.h"
#include "view/chat/ChatItem.h"

namespace {

constexpr double kFrameWidth = 780;
constexpr double kMargin = 33;
constexpr double kTopHeight = 96;
constexpr double kBottomHeight = 142;
constexpr double kFollowFrom = 0.8;  // Of the scroll range.

// In the order of ChatChannel.
struct Channel {
  const char* name;  // Of its tab's pictures; its icon has an "s" in front.
  double tabX;
};
// Both directions rely on this order: showChannel() indexes it by the channel's number, and the
// tab callback turns a position back into a channel.
constexpr Channel kChannels[] = {{"sj", 140}, {"tm", 280}, {"sl", 0}};

std::string art(std::string_view name) { return concat("assets/images/ui/chat/", name); }

// The window runs down to the bottom of what the screen shows.
double shownHeight() { return StageArea::shown().height; }
// A shown height of 768 leaves 768 - 96 - 142 = 530 for the lines.
double listHeight() { return shownHeight() - kTopHeight - kBottomHeight; }

}  // namespace

ChatShow::ChatShow(const Handlers& handlers) : RSprite(true), sendable_(handlers.sendable) {
  graphics().fillRect(StageArea::whole(), 0, 0.7);
  const double left = (GameManager::stageWidth - kFrameWidth) / 2;
  add<PSwfBitmap>(art("BG.png"), left, 0, [](PSwfBitmap& background) { background.setHeight(shownHeight()); });
  addImage({left + kFrameWidth - 250, shownHeight() - kBottomHeight - 200}, art("zz.png"));

  lines_ = make<RSprite>(true);
  scroll_ = addAt<SVSimpleScroll>({left + kMargin, kTopHeight}, ChatItem::kWidth, listHeight(), lines_, 0, true);
  buildTop(*addAt<RSprite>({left + kMargin, 22}, true), handlers);
  buildBottom(*addAt<RSprite>({left + kMargin, shownHeight() - kBottomHeight}, true), handlers);
}

void ChatShow::buildTop(RSprite& top, const Handlers& handlers) {
  channelIcon_ = top.add<CSpriteImageCache>();
  const auto well = top.addAt<RSprite>({110, 0}, true);
  well->addImage({}, art("input.png"));
  // The well is larger than the text field, so a press on its edge also puts the caret into the
  // input.
  listen(well, Mouse::kDown, [this] { Stage::get().setFocus(input_); });

  input_ = well->add<PInputText>(12, 10, ColorManager::TXT_COLOR_WHITE, 26);
  input_->setWH(456, 38);
  input_->setRestrict("^<>{}");
  listen(input_, Keyboard::kDown, [send = handlers.send](KeyEvent& event) {
    if (event.key == Key::Enter) send();
  });
  sendButton_ = top.addAt<PSwfButClass>({600, 0}, art("fs"), handlers.send);
  listen(input_, Events::kChange, [this] { showSendable(); });
  // No change event has come yet, so the button gets its first state here. It needs both the input
  // and the button to exist.
  showSendable();
}

void ChatShow::showSendable() { sendButton_->setEnabled(!sendable_ || sendable_(input_->text())); }

void ChatShow::buildBottom(RSprite& bottom, const Handlers& handlers) {
  constexpr double kRowY = 70;
  partners_ = bottom.addAt<PartnerBar>({0, 14}, handlers.partnerTapped);
  tabs_ = bottom.add<RTabListPanel>([tapped = handlers.channelTapped](const std::string& name) {
    // The distance from the start of the table is the channel: "sl" is at index 2. The lookup
    // finds every tab, since the loop below adds them from the same table.
    tapped(static_cast<ChatChannel>(std::ranges::find(kChannels, name, &Channel::name) - kChannels));
  });
  for (const auto& [name, x] : kChannels) tabs_->addTab(art(name) + "1.png", art(name) + "2.png", name, x, kRowY);

  voiceButton_ = bottom.addAt<PSwfButClass>({430, kRowY}, art("yy"));
  listen(voiceButton_, Mouse::kDown, handlers.voicePressed);
  bottom.addAt<PSwfButClass>({600, kRowY}, art("fh"), handlers.back);
}

void ChatShow::showChannel(ChatChannel channel) {
  const char* name = kChannels[static_cast<int>(channel)].name;
  tabs_->selectTabType(name);
  channelIcon_->update(art(concat("s", name, ".png")));
}

void ChatShow::setLines(const std::vector<Ref<ChatItem>>& lines) {
  lines_->removeChildren();  // Not disposed: the store may show them again.
  // stack() places the next line at this height, so it has to restart at 0 before the loop.
  linesHeight_ = 0;
  for (const auto& line : lines) stack(line);
  scroll_->updateContentHeight(linesHeight_, SVSimpleScroll::kEnd, false);
}

void ChatShow::addLine(const Ref<ChatItem>& line) {
  // Also when the lines fitted so far, or the view is still gliding towards the line before.
  const bool follows = linesHeight_ <= listHeight() || scroll_->getTargetPer() >= kFollowFrom;
  // Whether to follow is settled before this call, because stacking raises linesHeight_. With a
  // list 530 high, lines of 500 still fit, so a new one of 60 is followed although the total is
  // then 560.
  stack(line);
  scroll_->updateContentHeight(linesHeight_, follows ? SVSimpleScroll::kEnd : SVSimpleScroll::kStay);
}

void ChatShow::stack(const Ref<ChatItem>& line) {
  line->show();
  // The total so far is the new line's y; adding its height makes it the y of the line after.
  lines_->addChild(line, {0, linesHeight_});
  linesHeight_ += line->height();
}

void ChatShow::focusInput() {
  if (!onStage()) return;
  Stage::get().setFocus(input_);
  // Counted in UTF-16 units, where an emoji may take two, so that the caret lands behind the last
  // character.
  const int end = utf16Length(input_->text());
  input_->setSelection(end, end);
}
