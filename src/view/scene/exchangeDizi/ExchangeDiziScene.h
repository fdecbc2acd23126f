// The hall of the wondrous-hero exchange: the current offers, and the ways to the exchange panel and the preview.
#pragma once

#include "view/scene/BasicScene.h"

class ExchangeSuccessMovie;
class RButton;

class ExchangeDiziScene : public BasicScene {
 public:
  static ExchangeDiziScene& getInstance() { return singleton<ExchangeDiziScene>(); }

  ExchangeDiziScene();
  ~ExchangeDiziScene() override;

  void showComplete() override;
  void dispose() override;

  // Empty while the scene is closed. The exchange panel borrows it.
  const Ref<CBigImages>& bigImages() const { return sheet_; }

 private:
  void onShow(const Value& data) override;
  void build();
  void addBackdrop(RSprite& view, ExchangeSuccessMovie& movie);
  void addOfferViews(RSprite& view, ExchangeSuccessMovie& movie);
  void addBottomBar(RSprite& view, ExchangeSuccessMovie& movie);
  void showNextQixiaView();
  void registerGuide();

  Ref<CBigImages> sheet_;
  Ref<RButton> exchangeButton_;
  Ref<RSprite> preview_;
  bool revealed_ = false;
};
