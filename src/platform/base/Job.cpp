/*
 * Reaches the job through a weak pointer, so a handle whose job is gone cancels nothing and reads
 * as inactive.
 */
#include "platform/base/Job.h"

Handle::Handle(const std::shared_ptr<Job>& job) : job_(job) {}
Handle::Handle(const Handle&) = default;
Handle& Handle::operator=(const Handle&) = default;
Handle::~Handle() = default;

void Handle::cancel() {
  if (const auto job = job_.lock()) job->cancel();
}

bool Handle::active() const {
  const auto job = job_.lock();
  return job && job->active();
}
