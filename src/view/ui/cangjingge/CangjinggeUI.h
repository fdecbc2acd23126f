// The scripture pavilion: a full-screen panel that shows one of three inner panels under one title: the celebrity
// list, skill cultivation or the meridians. Its sheet also serves the celebrity panel and the cultivation widgets.
// The celebrity list and the meridians are supplied by their own features through the two ports below.
#pragma once

#include "platform/base/Port.h"
#include "view/ui/BasicUI.h"
#include "view/ui/cangjingge/widgets/ICultivationImages.h"

class CangjinggeUI : public BasicUI, public ICultivationImages {
 public:
  static constexpr char kMingren[] = "mingren";
  static constexpr char kCultivation[] = "cangjingge";
  static constexpr char kBamai[] = "bamai";

  // The inner panels of other features; none leaves that type empty.
  static inline Port<IUI*()> mingrenPanel;
  static inline Port<IUI*()> bamaiPanel;

  static CangjinggeUI& getInstance() { return singleton<CangjinggeUI>(); }

  void close() override { dispose(); }
  void dispose() override;

  // Does nothing for the type already shown.
  void switchPanel(const std::string& type, const Value& data = {});

  Ref<Bitmap> getB(const std::string& name, double x = 0, double y = 0) override;
  Ref<BitmapData> getD(const std::string& name) override;
  Ref<RSprite> getS(const std::string& name) override;
  const Ref<CBigImages>& cultivationSheet() const override { return sheet_; }
  const Ref<CBigImages>& bigImages() const { return sheet_; }
  // The host has no tab bar.
  std::nullptr_t tab() const { return nullptr; }

  const std::string& currentType() const { return currentType_; }
  IUI* currentPanel() const { return current_; }

 protected:
  void onShow(const Value& data) override;

 private:
  void build();

  Value data_;
  std::string requested_;
  int skillID_ = 0;
  std::string currentType_;
  IUI* current_ = nullptr;
  bool shown_ = false;
};
