// The celebrities that the player knows: the answer of "TeacherService.getTeacherList".
#pragma once

#include <array>
#include <cstdint>

#include "model/celebrity/InfoMingrenTeacher.h"

struct InfoMingren : RefCounted {
  static constexpr int kAreaCount = 11;

  using Teachers = std::vector<Ref<InfoMingrenTeacher>>;

  // The language texts that a celebrity who likes one kind of gift says for each of the three gift slots.
  struct GiftLines {
    int likedKind;
    std::array<uint32_t, 3> texts;
  };
  static constexpr GiftLines perferArr[] = {
      {5, {41167, 41168, 41169}}, {6, {41179, 41180, 41181}}, {7, {41164, 41165, 41166}},
      {8, {41176, 41177, 41178}}, {9, {41173, 41174, 41175}}, {10, {41170, 41171, 41172}},
  };

  explicit InfoMingren(const Value& data);

  int jiaoliuNum = 0, jiaoliuMax = 0;        // Exchanges left, and the allowance.
  bool tequan_jiaoliu = false;               // Holds the exchange privilege.
  bool tequan_yjrg = false;                  // Holds the gift privilege.
  Teachers teacherList;                      // The pavilion's own records.
  Teachers teacherListAll;                   // A second set, for the house and the area screens.
  std::array<Teachers, kAreaCount> teacher;  // The second set by area.
};
