// The wheel of the six acupoints around the centre. It plays each acupuncture answer: the spurt where the needle
// went in, the messages, dots of energy that fly to what gained, and the spotlight on a quality change.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class CBmpNumEasy;
class MovieBigImages;
class PMovieClip;

namespace hospital {

class BgGuaBtn;
class TurnTableItem;

class TurntablePanel : public RSprite {
 public:
  // Raised as soon as an answer's messages have shown.
  static constexpr EventType<> ANIMATION_OVER{"animation_over"};
  using SelectHandler = std::function<void(const Ref<TurnTableItem>&)>;

  TurntablePanel() : RSprite(true) {}
  void dispose() override;

  void initPanel(Arg<CBigImages> sheet, SelectHandler onSelect);
  // The answer of the clinic's state.
  void updateData(const Value& content);
  // The answer of an acupuncture.
  void addCricle(const Value& content);
  // From 1; none for any other index.
  Ref<TurnTableItem> selectItem(int index);

  const Ref<BgGuaBtn>& bgGauBtn() const { return bgGauBtn_; }
  // The wheel's picture, by which the scene places it.
  Size wheelSize() const;

 private:
  struct Target {
    Ref<DisplayObject> object;
    std::function<void(const Ref<DisplayObject>&)> play;
  };

  void floatMessages(const Value& content, int slotAngleIndex);
  void spurt(Point origin);
  std::vector<Target> targetsOf(const Value& content);
  void sendDots(const std::vector<Target>& targets, int perTarget, const std::string& key, Point origin);
  void flyDot(const Ref<MovieBigImages>& dot, const Target& target, const std::string& key, Duration delay);
  Ref<MovieBigImages> takeDot(const std::string& key);
  Ref<TurnTableItem> slotOfNode(int node) const;
  void showBubble(int count);

  Ref<CBigImages> sheet_;
  SelectHandler onSelect_;
  Ref<Bitmap> wheel_;
  Ref<Bitmap> marker_;
  Ref<BgGuaBtn> bgGauBtn_;
  std::vector<Ref<TurnTableItem>> slots_;
  Ref<PMovieClip> spurt_;
  Ref<RSprite> bubble_;
  Ref<CBmpNumEasy> bubbleCount_;
  Ref<RSprite> dotLayer_;
  std::map<std::string, std::vector<Ref<MovieBigImages>>> pools_;
  Value content_;
  int sent_ = 0;
  int landed_ = 0;
};

}  // namespace hospital
