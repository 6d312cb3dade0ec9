/*
 * Checks three small helpers without a scene or frame loop: a bounded history with a cursor, an
 * event that forgets its actions once they have run, and a checksum over optional hash codes. Many
 * of the expected values fix the edges, such as empty, missing and out-of-range input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match3/runtime/util/CheckSum.h"
#include "match3/runtime/util/History.h"
#include "match3/runtime/util/SingleCallEvent.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

TEST(History, KeepsTheNewestAndDropsTheForwardPart) {
    History<std::string> history(3);
    // There is room for three, so adding d pushes out a and leaves the cursor on d.
    for (const char* e : {"a", "b", "c", "d"}) history.Next(e);
    EXPECT_EQ(history.GetAll(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(history.Current(), "d");
    EXPECT_EQ(history.Back(), "c");
    EXPECT_EQ(history.Back(), "b");
    EXPECT_EQ(history.Back(), "");  // nothing before: the default, nothing moves
    EXPECT_EQ(history.Current(), "b");
    history.Next("b");  // the current one: nothing changes although a forward part exists
    EXPECT_TRUE(history.HasNext());
    // The cursor is on b at index 0, so c and d are dropped before e goes in.
    history.Next("e");
    EXPECT_EQ(history.GetAll(), (std::vector<std::string>{"b", "e"}));
    EXPECT_EQ(history.Current(), "e");
    EXPECT_EQ(history.JumpToIndex(0), "b");
    EXPECT_EQ(history.JumpToIndex(history.Count() - 1), "e");
    // An index one past the end gives the default value.
    EXPECT_EQ(history.JumpToIndex(history.Count()), "");
    EXPECT_EQ(history.JumpTo("b"), "b");
    history.Clear();
    EXPECT_TRUE(history.IsEmpty());
    EXPECT_EQ(history.Current(), "");
    EXPECT_EQ(History<int>(0).GetAll().size(), 0u);
}

TEST(SingleCallEvent, RunsEachActionOnceIncludingOnesQueuedMeanwhile) {
    SingleCallEvent<int> event;
    std::vector<int> calls;
    event += [&](int v) {
        calls.push_back(v);
        // This action is added while Invoke(2) runs and still gets that call's 2, hence 20. Had it
        // waited for Invoke(3), it would have added 30.
        event += [&](int w) { calls.push_back(w * 10); };
    };
    event.Invoke(2);
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));
}

TEST(CheckSum, FoldsHashCodesAndSkipsNulls) {
    EXPECT_EQ(CheckSum::Calc(nullptr), 0);
    // An empty list gives 12345 and a missing one 0, so the two can be told apart.
    EXPECT_EQ(CheckSum::Calc(std::vector<std::optional<int32_t>>{}), 12345);
    // 0 counts as -1; the sum may go negative (the remainder keeps the dividend's sign).
    EXPECT_EQ(CheckSum::Calc({7, std::nullopt, 0, -3}), 15245);
    EXPECT_EQ(CheckSum::Calc({7, 0}), -495);
}

}  // namespace velmora_test
