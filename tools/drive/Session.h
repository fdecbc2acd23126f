// One run of the real client against a stand-in of its own, in a folder of its own. One to a process.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "drive/DataModes.h"
#include "standin/Standin.h"

namespace drive {

// Where the running program was built.
std::string buildFolder();

// The `key=value` words of a `start` step. A key that the driver does not know is one of the settings file's.
class StartOptions {
 public:
  void set(const std::string& word);
  // Removes the key.
  std::string take(const std::string& key, const std::string& fallback);
  // Leaves the key.
  std::string peek(const std::string& key, const std::string& fallback) const;
  const std::map<std::string, std::string>& rest() const { return words_; }

 private:
  std::map<std::string, std::string> words_;
};

class Session {
 public:
  // Starts the stand-in. `folder` holds the storage and the stand-in's state, and may be that of an earlier run.
  // With the option `join=FILE`, a settings file, it starts none and plays against the services that the file names.
  Session(std::string folder, StartOptions options);

  // Starts the client, and runs it as far as the options say.
  void launch();

  bool hasStandin() const { return standin_ != nullptr; }
  // Notes what the stand-in holds as the process leaves off for a restart: the session started next on this folder
  // fails where its stand-in, started on the save, holds anything else (StepFailure).
  void noteWhatStands() const;
  // Throws StepFailure for a session that has joined another's stand-in.
  standin::Standin& standin();
  uint64_t seed() const { return seed_; }
  // With `traffic=none` the stand-in forgets what crossed the network, so that a long run measures the client alone.
  bool keepsTraffic() const { return keepsTraffic_; }
  // `data=`: the stand-in's answers as the sample gives them, at their widest, at the far end of
  // progress, or emptied.
  DataMode dataMode() const { return dataMode_; }

 private:
  void prepareStorage(bool withAssets) const;

  const std::string folder_;
  StartOptions options_;
  const std::string player_;
  const uint64_t seed_;
  const bool keepsTraffic_;
  const bool pseudoLanguage_;
  const DataMode dataMode_;  // `lang=pseudo`: the language tables made over; see PseudoLanguage.h.
  std::unique_ptr<standin::Standin> standin_;
  Value joined_;
};

}  // namespace drive
