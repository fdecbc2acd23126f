// The players whose world messages are hidden: a file for each account and server, and the drawer that lists them.
#pragma once

#include <string>
#include <vector>

#include "ui/base/RSprite.h"

class PScroll;

class Blacklist : public RSprite {
 public:
  struct Entry {
    int uid = 0;
    std::string name;
  };

  static Blacklist& getInstance() { return singleton<Blacklist>(); }
  Blacklist();

  // Reads the file again.
  void into() { keepList(getList()); }
  // A player who is listed already moves to the end.
  void add(const std::string& name, int uid);
  void del(int uid);
  bool isUser(int uid) const;
  // What the file holds.
  static std::vector<Entry> getList();

 private:
  void save(std::vector<Entry> entries);
  void keepList(std::vector<Entry> entries);
  void toggle();

  std::vector<Entry> entries_;
  Ref<RSprite> rows_;
  Ref<PScroll> scroll_;
  bool open_ = false;
};
