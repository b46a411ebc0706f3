/*
 * Checks when coroutines started on a component wake, stop and fail. The routines below mark their
 * progress through the Probe's notes, which also trigger hooks, so a test can step in at an exact
 * point of a running routine. Steps are a sixtieth of a second, and a routine runs until its first
 * wait inside StartRoutine itself.
 */
#include "support/probe.h"

namespace oona {
namespace {

class Routines : public ProbeTest {
 protected:
  // The text is taken by value because the coroutine outlives the call; a reference could dangle
  // by the time the wait is over.
  Routine NoteAfter(float seconds, std::string what) {
    co_await Seconds(seconds);
    probe->Note(what);
  }

  Routine EveryEndOfFrame() {
    while (true) {
      co_await EndOfFrame();
      probe->Note("end");
    }
  }

  Routine TwoInTurn() {
    probe->Note("begun");
    co_await NoteAfter(0.05F, "first");
    co_await NoteAfter(0.05F, "second");
    probe->Note("done");
  }

  /// How many steps pass until something is noted; -1 when nothing is.
  int StepsUntilNote() {
    // The limit keeps a routine that never wakes from hanging the test; at 200 it lies well beyond
    // the longest wait used, 96 steps.
    for (int steps = 1; steps <= 200; ++steps) {
      Step();
      if (!Take().empty()) return steps;
    }
    return -1;
  }

  Ref<Probe> probe = SpawnStarted("{name: A, Probe: {}}").Require<Probe>();
};

TEST_F(Routines, WaitsAreWholeSteps) {
  // Part steps round up, so 0.02 seconds (1.2 steps) takes 2, and zero still waits for the next
  // step. 0.1F is slightly more than a tenth and must nevertheless give 6, not 7.
  for (const auto& [seconds, steps] : {std::pair{0.5F, 30}, {0.1F, 6}, {1.6F, 96}, {0.02F, 2}, {0.0F, 1}}) {
    probe->StartRoutine(NoteAfter(seconds, "woke"));
    EXPECT_EQ(StepsUntilNote(), steps) << seconds;
  }
}

TEST_F(Routines, EachKindOfWaitResumesInItsOwnPhaseOnceAStep) {
  probe->notesUpdates = true;
  Probe::hooks["A.update"] = [this] {
    probe->StartRoutine(EveryEndOfFrame());
    probe->StartRoutine(NoteAfter(0, "timed"));
  };
  Step(2);
  // The end of the frame is still ahead when update starts the routines, so "end" comes in the
  // same step. The timed wait resumes one step later, between update and late.
  EXPECT_EQ(Take(), (Trace{"A.update", "A.late", "A.end", "A.update", "A.timed", "A.late", "A.end"}));
}

TEST_F(Routines, RunAtOnceAndCanAwaitOthers) {
  const RoutineHandle handle = probe->StartRoutine(TwoInTurn());
  EXPECT_EQ(Take(), Trace{"A.begun"});
  // Each wait is 3 steps, so "first" comes at step 3 and "second" at step 6, where the outer
  // routine finishes without a further step.
  Step(5);
  EXPECT_EQ(Take(), Trace{"A.first"});
  Step();
  EXPECT_EQ(Take(), (Trace{"A.second", "A.done"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OutliveDisablingButNotSwitchingOffAndResumeWhereTheyStood) {
  const RoutineHandle handle = probe->StartRoutine(NoteAfter(0.5F, "woke"));
  probe->SetEnabled(false);
  Step(10);
  probe->Object().SetActive(false);
  probe->Object().SetActive(true);
  // Drops the notes of switching off and on, which would otherwise be taken for the routine
  // waking.
  Take();
  EXPECT_EQ(StepsUntilNote(), -1);
  probe->ResumeRoutine(handle);
  // Resuming twice must not run it twice as fast: 10 of the 30 steps had passed, so 20 remain.
  probe->ResumeRoutine(handle);
  EXPECT_EQ(StepsUntilNote(), 20);
}

TEST_F(Routines, MayReplaceThemselvesOrDestroyTheirObject) {
  RoutineHandle handle;
  // Replaces the routine from within its own call to Note, while it is still executing.
  Probe::hooks["A.end"] = [&] { probe->Restart(handle, TwoInTurn()); };
  Probe::hooks["A.first"] = [&] { probe->Object().Destroy(); };
  probe->Restart(handle, EveryEndOfFrame());
  Step(20);
  EXPECT_EQ(Take(), (Trace{"A.end", "A.begun", "A.first", "A.disable", "A.destroy"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AFailureEndsTheRoutineAndItsCallersWithOneError) {
  Probe::hooks["A.first"] = [] { throw std::runtime_error("broken"); };
  probe->StartRoutine(TwoInTurn());
  Step(20);
  // The exception passes from the inner routine to the one awaiting it, so neither "second" nor
  // "done" follows.
  EXPECT_EQ(Take(), (Trace{"A.begun", "A.first"}));
  EXPECT_EQ(TakeErrors(), Trace{"Probe on A: broken"});
}

}  // namespace
}  // namespace oona
