// The compound panel: three gems in a triangle around the next level's gem, the chance, the two helps that make it
// certain, and the animation of an answer, under the window's mask.
#pragma once

#include <array>
#include <functional>

#include "platform/data/Value.h"
#include "ui/base/RUIComponent.h"
#include "ui/loaders/cache/BitmapDataDrawDictionary.h"

struct InfoGem;
struct InfoGemCompoundPanel;
class GemItemCircle;
class GemCompoundResBar;
class ItemMatterIDBox;
class ItemMatterTbBox;
class PBmpButton;
class TextField;

class GemCompoundRightPanel : public RUIComponent {
 public:
  enum Help { kNoHelp = 0, kCharms = 1, kGold = 2 };

  // `onCount` receives the id of each gem whose count an answer has changed.
  explicit GemCompoundRightPanel(std::function<void(int id)> onCount);

  void panelData(Ref<InfoGemCompoundPanel> page);
  // The gem shown, or none; while an answer plays it waits for the end.
  void setData(Ref<InfoGem> gem);
  const Ref<InfoGem>& current() const { return current_; }
  int help() const { return help_; }
  bool animating() const { return animating_; }

 private:
  void clear();
  void chooseHelp(GemCompoundResBar& row);
  void showRate();
  void compound();
  void autoCompound();
  void send(const char* request);
  void onAnswer(const Value& answer);
  void lineEnded();
  void succeeded();
  void fly(int copies);
  void finish();
  // Plays an effect once, then `next`, also when its file never comes.
  void play(const char* effect, Action next);

  std::function<void(int)> onCount_;
  Ref<InfoGemCompoundPanel> page_;
  Ref<InfoGem> current_;
  Ref<InfoGem> deferred_;
  bool hasDeferred_ = false;
  int shownId_ = 0;
  int help_ = kNoHelp;
  bool animating_ = false;
  Value answer_;

  Ref<ItemMatterIDBox> charm_;
  std::array<Ref<GemItemCircle>, 3> circles_;
  Ref<ItemMatterTbBox> result_;
  Ref<TextField> rate_;
  Ref<RSprite> lower_, mining_, effects_, copies_;
  Ref<DisplayObject> cannot_;
  Ref<GemCompoundResBar> charmRow_, goldRow_;
  GemCompoundResBar* chosenRow_ = nullptr;
  Ref<PBmpButton> compound_, auto_;
  BitmapDataDrawDictionary drawings_;
};
