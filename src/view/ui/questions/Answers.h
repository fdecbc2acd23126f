// The player's answers to one questionnaire: what is ticked or typed on each page, kept in a file for each server,
// player and questionnaire version across closings of the window, and the answers text that a submission sends.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Value.h"

class Answers {
 public:
  static constexpr int kText = -100;  // The option id under which a free-text answer is recorded.

  Answers() = delete;

  static std::string fileName(const std::string& serverId, int playerId, const std::string& version);

  static void parseData(const std::string& version);
  static void setSelected(int question, int option, const Value& state);
  // Undefined when nothing is recorded.
  static Value getSelected(int question, int option);
  static bool getAnswered(int question);
  static int getCurrRecord();
  static std::string getFinalAnswer();
  static void saveHash(const std::string& version);
  // The number of questions that have a record.
  static int count();

 private:
  struct Record {
    bool isText = false;
    std::string text;
    std::vector<int> ticks;  // In the order ticked.
    std::string textForm() const;
  };

  static Value dictionary();
  static Value groupDictionary();

  static inline std::optional<std::map<int, Record>> hash;
  static inline std::optional<std::map<std::string, Value>> groupHash;
  static inline Value fileObject;
};
