// The floating messages: html texts that appear in turn near the middle of the screen, on a band clear of its words,
// and push the earlier ones up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Object.h"

class DisplayObject;
class STextField;

class SFloatTextEff : public Object {
 public:
  using Texts = std::vector<std::string>;
  static constexpr int kSize = 24;
  static constexpr uint32_t kColor = 0xCCCC00;

  static SFloatTextEff& getInstance() { return singleton<SFloatTextEff>(); }

  void addHtmlFloat(const std::string& html) { floatHtmlQueue({html}); }
  void addNormalFloat(const std::string& html, int size = kSize, uint32_t color = kColor);
  // As the lines of one message.
  void addHtmlFloatAll(const Texts& lines);
  void addNormalFloatAll(const Texts& lines, int size = kSize, uint32_t color = kColor);
  // Each as a message of its own.
  void floatHtmlQueue(const Texts& messages);
  void floatNormalQueue(const Texts& messages, int size = kSize, uint32_t color = kColor);
  // Holds the messages back while the notice shows, as each waits for the one before: a banner that rises through
  // the middle of the screen, where they would rise over its words.
  void holdWhile(DisplayObject& notice);
  // Drops those that are waiting.
  void clearFloat() { waiting_.clear(); }
  // Whether a message shows now or waits for its turn.
  bool showing();
  // Whether a message is on the screen now.
  bool floating();
  // Moves the messages on the screen to where a new one would stand now, clear of the dialogs and words that showed
  // after them: a refusal's message stood in the middle of the offer that followed it, a drawn card's on the names of
  // the cards that turned over after it.
  // With `atOnce`, they jump there: sliding, they crossed the words of the dialog that they made way for.
  void keepClear(bool atOnce = false);
  // Names what else stands over the screen a while, as the tutorial's bubble: the messages keep clear of it as they
  // do of a dialog.
  static void keepClearOf(std::function<const DisplayObject*()> shown);
  // Lets a test read each message as it is queued.
  static void observe(std::function<void(const std::string& html)> observer);

 private:
  std::string takeNext();
  void showNext();
  bool held() const;

  Texts waiting_;
  std::vector<Weak<STextField>> shown_;  // Oldest first.
  UniqueHandle fadeIn_;
  Weak<DisplayObject> heldBy_;
  UniqueHandle holdEnd_;
};
