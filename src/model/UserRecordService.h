// One free text for each player, kept on the game server. Failures are silent.
#pragma once

#include <functional>
#include <string>

class UserRecordService {
 public:
  using Receiver = std::function<void(const std::string& text)>;

  explicit UserRecordService(Receiver callFun = nullptr) : callFun_(std::move(callFun)) {}

  void getData() const;
  void setData(const std::string& data) const;

 private:
  Receiver callFun_;
};
