#include "platform/base/Object.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Loop.h"
#include "platform/base/Pending.h"

namespace {

constexpr DataEventType<int> kNumber{"number"};

TEST(Object, DisposingTheOwnerEndsItsListenersTimersAndGuards) {
  const auto source = make<Object>();
  const auto owner = make<Object>();
  int calls = 0;
  owner->listen(source, kNumber, [&](int n) { calls += n; });
  owner->every(100ms, [&] { calls += 10; });
  const auto guarded = owner->guard([&] { calls += 100; });

  source->emit(kNumber, 1);
  Loop::advance(250ms);
  guarded();
  EXPECT_EQ(calls, 121);

  owner->dispose();
  owner->after(1ms, [&] { calls += 1000; });  // A new opening does not revive the old guard.
  source->emit(kNumber, 1);
  Loop::advance(1s);
  guarded();
  EXPECT_EQ(calls, 1121);
}

TEST(Object, AnObjectThatDropsItselfLivesUntilTheTurnEnds) {
  auto object = make<Object>();
  const Weak<Object> weak = object;
  bool aliveInHandler = false;
  object->after(1ms, [&] {
    object->dispose();
    object = nullptr;
    aliveInHandler = static_cast<bool>(weak);
  });
  Loop::advance(1ms);
  EXPECT_TRUE(aliveInHandler);
  EXPECT_FALSE(weak);
  EXPECT_THROW(object->dispose(), std::logic_error);
}

TEST(Object, DispatchFollowsPriorityAndSurvivesChangesFromHandlers) {
  const auto object = make<Object>();
  std::string order;
  Handle removed;
  object->on(Events::kChange,
             [&] {
               order += 'b';
               removed.cancel();
               object->on(Events::kChange, [&] { order += 'd'; });
             },
             {.once = true});
  removed = object->on(Events::kChange, [&] { order += 'c'; });
  object->on(Events::kChange, [&] { order += 'a'; }, {.priority = 1});

  object->emit(Events::kChange);
  object->emit(Events::kChange);
  EXPECT_EQ(order, "abad");
}

TEST(Loop, AnExceptionCostsOneTurn) {
  int problems = 0;
  Log::observeProblems([&](Problem, std::string_view) { ++problems; });
  int frames = 0;
  const auto owner = make<Object>();
  owner->after(10ms, [] { throw std::runtime_error("on purpose"); });
  owner->onFrame([&] { ++frames; });
  Loop::advance(1s);
  EXPECT_EQ(problems, 1);
  EXPECT_EQ(frames, 24);
}

TEST(Loop, SteppedCompletionsRunInTheOrderOfTheirStart) {
  const auto owner = make<Object>();
  std::string order;
  Loop::inBackground(*owner, [] { std::this_thread::sleep_for(30ms); }, [&] { order += 'a'; });
  Loop::compute(*owner, [] { return 'b'; }, [&](char result) { order += result; });
  Loop::inBackground(*owner, [] {}, [&] { order += 'c'; }).cancel();
  Loop::settle();
  EXPECT_EQ(order, "ab");
}

// A client started again in the same process meets nothing of the one before: neither the completions that were
// waiting nor those of I/O still under way, such as a request that its old server answers only as it goes away.
TEST(Loop, AResumeDropsWhatTheClientBeforeItLeftUnderWay) {
  std::string order;
  const IoTicket waiting = Loop::beginIo(), underWay = Loop::beginIo();
  waiting.finish([&] { order += 'w'; });
  Loop::resume();
  EXPECT_FALSE(Pending::ioOpen()) << "no I/O of the new client is open";
  underWay.finish([&] { order += 'u'; });
  Loop::beginIo().finish([&] { order += 'n'; });
  Loop::settle();
  EXPECT_EQ(order, "n");
}

// A client started again in the same process, as after a log-out, sees its frames fall at the moments from its start
// at which the first client saw them, wherever between two frames the one before it left off: a tween sampled at
// them then shows what it showed for the first, and a drag moves the city as far.
TEST(Loop, EachStartOfTheSteppedClockSeesTheFramesFallAsTheFirstDid) {
  const auto framesFromTheStart = [] {
    Loop::useSteppedClock(Loop::wallClock());
    const Duration start = Loop::elapsed();
    std::vector<double> moments;
    const auto owner = make<Object>();
    owner->onFrame([&] { moments.push_back((Loop::elapsed() - start).count()); });
    Loop::advance(100ms);
    return moments;
  };
  const std::vector<double> first = framesFromTheStart();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NEAR(first[0], 1000.0 / 24, 1e-6) << "a frame's time after the start";
  for (const Duration leftOff : {Duration(0), Duration(10), Duration(1000.0 / 24 * 7.5), Duration(2500.3)}) {
    Loop::advance(leftOff);
    const std::vector<double> again = framesFromTheStart();
    ASSERT_EQ(again.size(), first.size()) << leftOff.count();
    for (size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(again[i], first[i], 1e-6) << leftOff.count();
  }
}

}  // namespace
