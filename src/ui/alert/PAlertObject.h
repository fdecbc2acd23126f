// A dialog: it slides in over its shade, stays on top, and disposes itself once it has closed.
#pragma once

#include "ui/alert/IAlert.h"
#include "ui/alert/PAlert.h"
#include "ui/alert/PAlertManager.h"

class PAlertMouseEventLayer;

class PAlertObject : public PAlert, public IAlert {
 public:
  static constexpr EventType<> ALERT_SHOW_COMPLETE{"alert_show_complete"};
  static constexpr EventType<> ALERT_CLOSE_COMPLETE{"alert_close_complete"};

  static PAlertManager& manager() { return singleton<PAlertManager>(); }

  explicit PAlertObject(std::string type = PAlertManager::TYPE_DEFAULT);
  void dispose() override;

  void autoShow() override;
  void show() override;
  // Ignored while the dialog is opening.
  void close() override;
  void forceClose();
  // Whether it has begun to go: what lies beneath answers from then on, though it still fades.
  bool closing() const { return closing_; }
  // How far it has yet to move down to where it rests, while it slides in; 0 once it has opened.
  double leftToSlide() const;
  // Once the dialog has opened, the next tap anywhere runs `first` and closes it.
  void closeOnNextTap(Action first = {});
  // Lifts objects of the screen above the shade until the dialog goes.
  void addObjectList(std::vector<Ref<DisplayObject>> objects);
  // Rests, where the screen leaves room below, with its title clear under `plate`: a plate of the screen that the
  // centred title would stand half over, its words seen above the ribbon as though they were its own. Where there is
  // no room below and the title cannot hide the plate whole, the plate hides while the dialog stands.
  void restBelow(DisplayObject& plate) {
    restBelow_ = &plate;
    titleArrived();  // Asked once the opening began: it slides to the new place in the time left.
  }

  // A plate of a screen, such as its title, that every dialog's title keeps clear of while it shows, as though each
  // dialog were asked to rest below it: the Rewards pop-up of any award over the screen among them.
  static void keepTitlesClearOf(DisplayObject& plate);

  std::string type;  // Queued dialogs of one type show one after another.
  Weak<Sprite> showLayer;
  Action showCompleteFun;
  Action closeCompleteFun;

 protected:
  void titleArrived() override;

 private:
  // Where it rests, and the plate that must hide while it stands there, if any.
  struct Resting {
    int y;
    DisplayObject* covers = nullptr;
  };
  Resting resting() const;
  int restingY() const { return resting().y; }
  // Hides `plate` while the dialog stands, showing the one it hid before again; with none, only shows that one.
  void coverPlate(DisplayObject* plate);
  void raise();
  void stayOnTop();
  void completeShow();
  void completeClose();
  void leaveQueue();

  Ref<PAlertMouseEventLayer> lifted_;
  Weak<DisplayObject> restBelow_;
  Weak<DisplayObject> covered_;  // The plate it hides while it stands.
  const DisplayObject* coveredKey_ = nullptr;
  int placedAt_ = 0;  // Where it was last told to rest.
  bool queued_ = false;
  bool closing_ = false;
  UniqueHandle animation_;
  UniqueHandle onTopCheck_;
  Duration openingEnds_{};
  unsigned long shownOrder_ = 0;  // Later dialogs have higher numbers.
};
