// A reward as servers and tables name it: a type word, an id and a count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Value;

struct DropRecord {
  static constexpr char kUser[] = "user";  // A player resource.
  static constexpr char kMatter[] = "matter";
  static constexpr char kWanderingItem[] = "yunyou_level";
  static constexpr char kWanderingFree[] = "yunyou_free";
  static constexpr char kSkill[] = "skill";
  static constexpr char kNpc[] = "npc";
  static constexpr char kTeacher[] = "teacher_1";
  static constexpr char kInvitedTeacher[] = "teacher_invited";
  static constexpr char kOther[] = "other";

  DropRecord() = default;
  DropRecord(std::string type, int id, int64_t num) : type(std::move(type)), id(id), num(num) {}
  DropRecord(const Value& record);

  Value toValue() const;
  bool isNpc() const { return type == kNpc || type == kTeacher || type == kInvitedTeacher; }
  bool operator==(const DropRecord&) const = default;

  std::string type;  // Empty when `id` is a row of the drop table.
  int id = 0;
  int64_t num = 0;
};

// A server's list converts to it, so `content["award"]` can be passed wherever one is wanted.
struct DropList : std::vector<DropRecord> {
  DropList() = default;
  DropList(std::initializer_list<DropRecord> records) : vector(records) {}
  DropList(std::vector<DropRecord> records) : vector(std::move(records)) {}
  DropList(const Value& records);

  void append(const DropList& more) { insert(end(), more.begin(), more.end()); }
};
