#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/RecordingAudioEngine.h"
#include "platform/base/RecentList.h"

namespace velmora_test {

using platform::audio::EventReference;
using platform::audio::RecordingAudioEngine;

// The record keeps the latest entries in order, never fewer than its bound once it has them and
// never more than twice it, and counts every entry it let go.
TEST(RecentList, KeepsTheLatestEntriesInOrderAndCountsTheOnesLetGo) {
    struct Case {
        int appended;
        size_t keep;
    };
    for (const Case c : {Case{3, 4}, Case{8, 4}, Case{9, 4}, Case{1000, 4}, Case{1000, 1}, Case{50, 0}}) {
        std::vector<int> list;
        uint64_t dropped = 0;
        for (int i = 0; i < c.appended; ++i) platform::AppendRecent(list, i, c.keep, dropped);
        SCOPED_TRACE(testing::Message() << c.appended << " appended, keep " << c.keep);
        EXPECT_EQ(dropped + list.size(), static_cast<uint64_t>(c.appended));
        if (c.keep == 0) {
            EXPECT_EQ(list.size(), static_cast<size_t>(c.appended)) << "no bound keeps all";
        } else {
            EXPECT_LE(list.size(), 2 * c.keep);
            EXPECT_GE(list.size(), std::min<size_t>(c.keep, static_cast<size_t>(c.appended)));
        }
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i], static_cast<int>(dropped + i)) << "the kept entries are the latest, in order";
    }
}

// A headless run plays thousands of sounds; the engine's journal stays bounded and ends with the
// latest of them.
TEST(RecordingAudioEngine, TheJournalKeepsTheLatestSoundsOfALongRun) {
    RecordingAudioEngine engine;
    const auto event = EventReference::FromNumber(7);
    engine.Name(event, "Land");
    const size_t played = 5 * RecordingAudioEngine::journalKept;
    for (size_t i = 0; i < played; ++i) engine.PlayOneShot(event);
    engine.SetAllMuted(true);
    EXPECT_LE(engine.journal.size(), 2 * RecordingAudioEngine::journalKept);
    EXPECT_EQ(engine.journalDropped + engine.journal.size(), played + 1);
    ASSERT_GE(engine.journal.size(), 2u);
    EXPECT_EQ(engine.journal.back(), "mute");
    EXPECT_EQ(engine.journal[engine.journal.size() - 2], "oneShot Land");
}

}  // namespace velmora_test
