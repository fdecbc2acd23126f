// Reads the pages of a fighter archive into one frame sheet for the classic display.
#pragma once

#include <optional>

#include "platform/data/SimpleZip.h"
#include "ui/sheet/CBigImages.h"

class LoadPlayerBigImages : public Object {
 public:
  // The sheet is empty when the archive is of no use.
  using Handler = std::function<void(Ref<CBigImages> sheet)>;

  // Keeps the frames with one of the prefixes. The handler runs as a later turn, once the last page is in.
  explicit LoadPlayerBigImages(int id, Handler onDone = {}, std::vector<std::string> prefixes = {"idle/", "run/"});
  // Disposes the sheet too.
  void dispose() override;

  // There from the start, so that a movie can be built on it while it loads.
  const Ref<CBigImages>& cbitImages() const { return main_; }

 private:
  bool hasPage(int number) const;
  void readPage(int number, Action done);
  void readExtraPage(int number);
  void finish();

  Handler onDone_;
  std::vector<std::string> prefixes_;
  std::optional<SimpleZip> archive_;
  Ref<CBigImages> main_;
  std::vector<Ref<CBigImages>> extras_;
};
