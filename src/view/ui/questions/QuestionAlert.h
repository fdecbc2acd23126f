// The questionnaire window: an introduction with the period and rewards, then the questions one page at a time.
#pragma once

#include <string>

#include "platform/data/Value.h"
#include "ui/base/RSprite.h"

class PAlertPanel;

class QuestionAlert : public RSprite {
 public:
  static constexpr char kQueue[] = "alert_questions";
  static constexpr char SERVICE_WENDA[] = "WendaService.wenDa";
  static constexpr char SERVICE_SUBMIT[] = "WendaService.submitWenda";
  static constexpr int kInfo = 0, kQuestions = 1;

  // The window's sheet, which its panels and boxes share.
  static inline Ref<CBigImages> bigImages;

  QuestionAlert();
  void dispose() override;

  void changePanel(int kind, const Value& content);

 private:
  void build();
  void received(const Value& content);

  Ref<CBigImages> sheet_;
  Ref<Sprite> panel_;
  Value content_;
  std::string version_;
  bool received_ = false;
};
