// The wrapper of the Android helper extension: native dialogs, the log, the device's identity and a few services.
#pragma once

#include "platform/device/NativeExtension.h"

class Android : public NativeExtension {
 public:
  static constexpr char kId[] = "com.Brenlo.ane.androidlib";

  static Android& getInstance() { return singleton<Android>(); }
  Android() : NativeExtension(kId) {}

  // Only one box is tracked: a second takes the place of the first one's callbacks.
  void alert(const std::string& title, const std::string& content, Action onYes);
  void select(const std::string& title, const std::string& content, Action onYes, Action onNo);
  // The same with button texts; an empty one is the default.
  void alert2(const std::string& title, const std::string& content, Action onYes, const std::string& yesText = {},
              const std::string& noText = {});
  void select2(const std::string& title, const std::string& content, Action onYes, Action onNo,
               const std::string& yesText = {}, const std::string& noText = {});
  void openWaiting(const std::string& title, const std::string& content);
  void closeWaiting();
  void getEditText(const std::string& title, const std::string& closeText, const std::string& text);

  void log(const std::string& level, const std::string& tag, const std::string& content);
  std::string getHostIP(const std::string& host);
  // Downloads the package and offers to install it.
  void getUpdateManager(const std::string& url, const std::string& fileName);
  std::string getImei();
  void inSms(const std::string& phone, const std::string& text);
  std::string getIsOnFore();

 private:
  void onStatus(const NativeStatus& status) override;
  void openBox(const std::string& title, const std::string& content, bool hasNo, const std::string& yesText,
               const std::string& noText);

  Action onYes_;
  Action onNo_;
};
