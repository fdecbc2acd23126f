#include "sdk/device/Android.h"

#include "platform/data/Xml.h"

void Android::alert(const std::string& title, const std::string& content, Action onYes) {
  onYes_ = std::move(onYes);
  call("AndroidLibAlert", {title, content, false});
}

void Android::select(const std::string& title, const std::string& content, Action onYes, Action onNo) {
  onYes_ = std::move(onYes);
  onNo_ = std::move(onNo);
  call("AndroidLibAlert", {title, content, true});
}

void Android::alert2(const std::string& title, const std::string& content, Action onYes, const std::string& yesText,
                     const std::string& noText) {
  onYes_ = std::move(onYes);
  openBox(title, content, false, yesText, noText);
}

void Android::select2(const std::string& title, const std::string& content, Action onYes, Action onNo,
                      const std::string& yesText, const std::string& noText) {
  onYes_ = std::move(onYes);
  onNo_ = std::move(onNo);
  openBox(title, content, true, yesText, noText);
}

void Android::openBox(const std::string& title, const std::string& content, bool hasNo, const std::string& yesText,
                      const std::string& noText) {
  call("AndroidLibAlert",
       {title, content, hasNo, yesText.empty() ? "确定" : yesText, noText.empty() ? "取消" : noText});
}

void Android::onStatus(const NativeStatus& status) {
  if (status.code != "close_alert") return NativeExtension::onStatus(status);
  // Both are taken first, because either may open the next box.
  const Action onYes = std::exchange(onYes_, nullptr);
  const Action onNo = std::exchange(onNo_, nullptr);
  const Action& chosen = Xml::parse(status.level).valueOr().child("result").text == "no" ? onNo : onYes;
  if (chosen) chosen();
}

void Android::openWaiting(const std::string& title, const std::string& content) {
  call("AndroidLibWaiting", {title, content, false});
}

void Android::closeWaiting() { call("AndroidLibWaiting", {"", "", true}); }

void Android::getEditText(const std::string& title, const std::string& closeText, const std::string& text) {
  call("AndroidLibEditText", {title, closeText, text});
}

void Android::log(const std::string& level, const std::string& tag, const std::string& content) {
  call("AndroidLibLog", {level, tag, content});
}

std::string Android::getHostIP(const std::string& host) { return call("AndroidLibGetHostIP", {host}).toString(); }

void Android::getUpdateManager(const std::string& url, const std::string& fileName) {
  call("AndroidLibUpdateManager", {url, fileName});
}

std::string Android::getImei() { return call("AndroidLibImei").toString(); }

void Android::inSms(const std::string& phone, const std::string& text) { call("AndroidLibSms", {phone, text}); }

std::string Android::getIsOnFore() { return call("AndroidLibIsOnFore").toString(); }
