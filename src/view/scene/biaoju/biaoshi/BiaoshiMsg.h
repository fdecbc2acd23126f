// The details of one guard: bust, name and grade, six attributes, three fight skills with their chain rates, combat
// power, and the two invitations, social exp or gold. The hire's answer goes to the panel's callback.
#pragma once

#include <functional>
#include <vector>

#include "ui/base/RSprite.h"

struct InfoBiaojuNpc;
class CBmpNumEasy;
class DiziSkillRate;
class ItemSkillIDBox;
class PBmpButton;
class PSwfBitmap;

namespace biaoju {

class BiaoshiMsg : public RSprite {
 public:
  static constexpr char SERVICE_BIAOJU_BUY_HELP[] = "BiaojuService.buyHelp";
  static constexpr char kGoldKey[] = "invite_biaoshi";
  static constexpr int kGoldOnlyGrade = 6;
  static constexpr double kWidth = 784;
  static constexpr double kHeight = 450;

  explicit BiaoshiMsg(std::function<void(int grade)> onHired);

  void update(const InfoBiaojuNpc& guard);
  void dispose() override;

 private:
  void hire(int way);

  Ref<CBigImages> sheet_;
  std::function<void(int)> onHired_;
  int color_ = 0;
  int goldCost_ = 0;
  Ref<PSwfBitmap> bust_;
  Ref<RSprite> gradeMarks_;
  Ref<TextField> name_;
  std::vector<Ref<CBmpNumEasy>> attributes_;
  std::vector<Ref<ItemSkillIDBox>> skills_;
  std::vector<Ref<DiziSkillRate>> rates_;
  Ref<CBmpNumEasy> power_;
  Ref<PBmpButton> normalBtn_;
  Ref<PBmpButton> goldBtn_;
  Ref<TextField> normalPrice_;
  Ref<TextField> goldPrice_;
};

}  // namespace biaoju
