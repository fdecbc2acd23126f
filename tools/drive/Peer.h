// A second client, in a process of its own, that plays against the stand-in of this journey: two players on one
// server, as in the chat.
#pragma once

#include <memory>
#include <string>

class QProcess;

namespace drive {

class Peer {
 public:
  // Starts the process, which waits for its steps.
  Peer();
  // Ends its input, so that the process ends.
  ~Peer();

  // Runs one step there, serving this process's stand-in meanwhile. Throws StepFailure with the other's report.
  void step(const std::string& text);

 private:
  std::unique_ptr<QProcess> process_;
};

// The other side: takes steps from standard input, one to a line, and answers each on standard output.
int servePeer();

}  // namespace drive
