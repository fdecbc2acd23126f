// One free text for each player, kept on the game server. Failures show nothing; a failed read tells `onFailed`.
#pragma once

#include <functional>
#include <string>

class UserRecordService {
 public:
  using Receiver = std::function<void(const std::string& text)>;

  explicit UserRecordService(Receiver callFun = nullptr, std::function<void()> onFailed = nullptr)
      : callFun_(std::move(callFun)), onFailed_(std::move(onFailed)) {}

  void getData() const;
  void setData(const std::string& data) const;

 private:
  Receiver callFun_;
  std::function<void()> onFailed_;
};
