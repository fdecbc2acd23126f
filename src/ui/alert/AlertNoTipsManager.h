// The answers given with "do not remind me" ticked, to questions and to gold costs alike. They last until the player
// logs out.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/Ref.h"

class AlertNoTipsManager {
 public:
  enum Answer { TYPE_OK, TYPE_CANCEL, TYPE_CLOSE };

  static AlertNoTipsManager& me() { return singleton<AlertNoTipsManager>(); }

  std::optional<Answer> getKey(const std::string& key) const {
    const auto found = answers_.find(key);
    return found == answers_.end() ? std::nullopt : std::optional(found->second);
  }
  void setKey(const std::string& key, Answer answer) { answers_[key] = answer; }
  // For a question whose remembered answer would shut a way out for the rest of the run.
  void forgetKey(const std::string& key) { answers_.erase(key); }
  void clear() { answers_.clear(); }

 private:
  std::map<std::string, Answer> answers_;
};
