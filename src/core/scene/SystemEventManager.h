// The opener: turns a feature key into the scene or panel that the scene frame shows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/Value.h"

class IScene;
class IUI;

class SystemEventManager {
 public:
  static SystemEventManager& getInstance();

  // The empty key closes the open panel. A key that is not registered is ignored.
  void show(const std::string& key, const Value& data = nullptr);
  bool has(const std::string& key) const { return viewConfigDic_.contains(key); }
  std::vector<std::string> keys() const;
  // Whether the scene or panel of the key is on the stage, which a closed one must not be. Makes it if need be.
  bool isOnStage(const std::string& key) const;

  // For the table in app/Registry.cpp. T::getInstance() gives the single instance, and is first called on opening.
  template <class T>
  void addScene(const std::string& key) {
    viewConfigDic_[key] = {.scene = []() -> IScene& { return T::getInstance(); }};
  }
  template <class T>
  void addPanel(const std::string& key) {
    viewConfigDic_[key] = {.panel = []() -> IUI& { return T::getInstance(); }};
  }

 private:
  struct Entry {
    IScene& (*scene)() = nullptr;
    IUI& (*panel)() = nullptr;
  };

  std::map<std::string, Entry> viewConfigDic_;
};
