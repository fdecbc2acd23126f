#include "drive/Peer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "drive/Journey.h"
#include "platform/data/Strings.h"

namespace drive {
namespace {

// The other process answers each step with one of these lines; anything else that it prints is passed on.
constexpr std::string_view kDone = "peer: done";
constexpr std::string_view kFailed = "peer: failed: ";
// A start under the sanitizers, with its update and login, is the longest step.
constexpr auto kPatience = std::chrono::minutes(3);

}  // namespace

Peer::Peer() : process_(std::make_unique<QProcess>()) {
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->start("/proc/self/exe", {"--peer"});
  if (!process_->waitForStarted()) throw StepFailure("the second client did not start");
}

Peer::~Peer() {
  process_->closeWriteChannel();
  if (!process_->waitForFinished(10'000)) process_->kill();
}

void Peer::step(const std::string& text) {
  if (process_->state() != QProcess::Running) throw StepFailure("the second client has ended");
  process_->write((text + "\n").c_str());
  const auto giveUp = std::chrono::steady_clock::now() + kPatience;
  // Its requests come to the stand-in of this process, which answers them only while events are processed here.
  for (;;) {
    while (process_->canReadLine()) {
      const std::string line = trim(process_->readLine().toStdString());
      if (line == kDone) return;
      if (line.starts_with(kFailed)) throw StepFailure("the second client: " + line.substr(kFailed.size()));
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (process_->state() != QProcess::Running) throw StepFailure("the second client ended during: " + text);
    if (std::chrono::steady_clock::now() > giveUp) throw StepFailure("the second client is still busy with: " + text);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

int servePeer() {
  Journey journey;
  for (std::string text; std::getline(std::cin, text);) {
    try {
      journey.step(text);
      std::cout << kDone << std::endl;
    } catch (const Restart&) {
      std::cout << kFailed << "a second client cannot restart" << std::endl;
    } catch (const std::exception& failure) {
      const std::string shot = Journey::failureShot("failed-peer.png");
      std::cout << kFailed << replaceAll(failure.what(), "\n", " ") << " (screenshot: " << shot << ")" << std::endl;
    }
  }
  return 0;
}

}  // namespace drive
