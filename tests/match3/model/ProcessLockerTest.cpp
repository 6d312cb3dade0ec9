/*
 * Checks the lock that counts running processes and the routine that waits for them to end. Each
 * Lock returns a handle that gives up its share once, on disposal, destruction or replacement, and
 * the locker is busy while a share is held. The waiting tests drive the routine by hand, one
 * update at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "match3/model/field/ProcessLocker.h"
#include "match3/runtime/routines/CoroutineCore.h"

namespace velmora_test {

using ombrix::gameplay::match3::CoroutineCore;
using ombrix::gameplay::match3::ProcessLocker;

namespace {

struct LockerTest : ::testing::Test {
    // Lets the core run its routines here, where no play mode is on.
    LockerTest() { core.playModeOnly = false; }
    void Step() { core.Update(CoroutineCore::Loop::Update); }

    std::shared_ptr<ProcessLocker> locker = std::make_shared<ProcessLocker>();
    CoroutineCore core;
};

TEST_F(LockerTest, OverlappingLocksHoldUntilTheLastIsDisposed) {
    auto first = locker->Lock();
    auto second = locker->Lock();
    EXPECT_TRUE(locker->IsProcessing());
    first.Dispose();
    EXPECT_TRUE(locker->IsProcessing());
    first.Dispose();  // a second dispose must not release the other process
    EXPECT_TRUE(locker->IsProcessing());
    EXPECT_EQ(locker->Count(), 1u);
    second.Dispose();
    EXPECT_FALSE(locker->IsProcessing());
}

TEST_F(LockerTest, AHandleReleasesWhenItGoesAwayOrIsReplaced) {
    {
        auto scoped = locker->Lock();
        EXPECT_TRUE(locker->IsProcessing());
    }
    EXPECT_FALSE(locker->IsProcessing());

    std::optional<ProcessLocker::Process> held = locker->Lock();
    ProcessLocker::Process moved = std::move(*held);
    // Moving out of the optional leaves a handle inside it; the reset destroys that handle, which
    // no longer holds a share.
    held.reset();
    EXPECT_TRUE(locker->IsProcessing()) << "the moved-from handle must not release the process";
    // The new lock is taken before the old one is given up, so the count goes from 1 to 2 and back
    // to 1.
    moved = locker->Lock();
    EXPECT_EQ(locker->Count(), 1u) << "assigning over a handle releases the process it held";
    moved.Dispose();
    EXPECT_FALSE(locker->IsProcessing());
}

TEST_F(LockerTest, AHandleOutlivingItsLockerIsHarmless) {
    // The temporary pointer was the locker's owner, so the locker is gone when this statement ends
    // and the handle is disposed of without it.
    auto process = std::make_shared<ProcessLocker>()->Lock();
    process.Dispose();
    EXPECT_TRUE(process.IsDisposed());
}

TEST_F(LockerTest, WaitUnlockEndsAtOnceWhenIdle) {
    platform::Routine wait = locker->WaitUnlock();
    EXPECT_FALSE(wait.MoveNext());
}

TEST_F(LockerTest, WaitUnlockEndsOnTheFirstStepAfterTheLastDisposal) {
    auto process = locker->Lock();
    const auto routine = core.Run(locker->WaitUnlock());
    // Three steps under the lock show that the wait does not end by itself.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_FALSE(routine->IsComplete());
    process.Dispose();
    Step();
    EXPECT_TRUE(routine->IsComplete());
}

TEST_F(LockerTest, AnUnsharedLockerRefusesToLock) {
    // Lives on the stack with no shared pointer owning it, and Lock demands such an owner.
    ProcessLocker plain;
    EXPECT_THROW((void)plain.Lock(), std::logic_error);
}

}  // namespace

}  // namespace velmora_test
