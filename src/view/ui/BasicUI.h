// Base of the full-screen panels: 960 by 640 in the middle of a dimmed stage, with a border and a close button.
//
//   void PackUI::onShow(const Value& data) {
//     initUI();
//     loadSheet("assets/images/ui/packUI/packUI", [this] { build(); });
//   }
//
// A panel is a single instance. Closing it disposes it, which ends its listeners, timers, loads and guards.
#pragma once

#include "core/scene/IUI.h"
#include "ui/base/RSprite.h"

class PSwfLoaderButton;

class BasicUI : public RSprite, public IUI {
 public:
  static constexpr Size size{960, 640};

  BasicUI();

  // Adds the panel to `host` and runs onShow(); does nothing while it is shown.
  void show(Sprite& host, const Value& data = {}) override;
  void close() override { dispose(); }
  void dispose() override;

  // Called when the panel layer reveals the panel, a second after it was added.
  virtual void showComplete() {}
  void setOpenHelp(bool open, Action openFun = nullptr);

 protected:
  // Builds this opening's view. The base builds the bare frame.
  virtual void onShow(const Value& data) { initUI(); }
  // Runs before the close button closes the panel.
  virtual void btnCloseClickHandler() {}
  virtual void onBtnClose();

  // Builds the frame: backdrop, border, background picture and buttons.
  void initUI(bool loadBG = true);
  void updateBG(const std::string& url);
  void updateBtnCloseURL(const std::string& up, const std::string& down, const std::string& disabled);
  void updateBtnHelpURL(const std::string& up, const std::string& down, const std::string& disabled);
  // Lifts the two buttons over whatever has been added since initUI().
  void raiseButtons();

  // Loads `stem` + ".swf" and ".xml" into `sheet_`, then calls `build`, unless the panel has closed by then.
  void loadSheet(const std::string& stem, Action build);

  Ref<PSwfBitmap> bmp_bg;
  Ref<PSwfLoaderButton> btn_close;
  Ref<PSwfLoaderButton> btn_help;
  Ref<CBigImages> sheet_;

 private:
  void onBtnHelp();

  bool openHelp_ = false;
  Action openHelpFun_;
};
