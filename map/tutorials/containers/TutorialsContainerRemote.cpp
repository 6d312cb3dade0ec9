/*
 * Maps the schedule and its entries to their JSON fields and answers lookups by linear search over
 * the stored entries, from level to names or from name to level. The order check is separate: the
 * lookups work on unsorted entries too.
 */
#include "map/tutorials/containers/TutorialsContainerRemote.h"

#include <algorithm>

#include "map/tutorials/TutorialAbstract.h"

namespace ombrix::map::tutorials {

const platform::JsonFields<TutorialRemoteData>& TutorialRemoteData::jsonFields() {
    // Built on the first call and shared by later ones.
    static const auto table = platform::JsonFields<TutorialRemoteData>()
                                  .field("level", &TutorialRemoteData::level)
                                  .field("tutorials", &TutorialRemoteData::tutorials);
    return table;
}

const platform::JsonFields<TutorialsContainerRemote>& TutorialsContainerRemote::jsonFields() {
    static const auto table = platform::JsonFields<TutorialsContainerRemote>()
                                  .field("version", &TutorialsContainerRemote::versionValue)
                                  .field("tutorialsRemoteData", &TutorialsContainerRemote::tutorialsRemoteData);
    return table;
}

bool TutorialsContainerRemote::TryGetGivenLevelTutorials(int level, std::vector<std::string>& tutorials) const {
    // Emptied before the search, so a miss cannot leave the names of an earlier call behind.
    tutorials.clear();
    const auto entry = std::find_if(tutorialsRemoteData.begin(), tutorialsRemoteData.end(),
                                    [level](const TutorialRemoteData& data) { return data.level == level; });
    if (entry == tutorialsRemoteData.end()) return false;
    tutorials = entry->tutorials;
    return true;
}

// With entries 3: [a] and 7: [a, b], "a" gives 3 and "b" gives 7.
int TutorialsContainerRemote::GetTutorialLevel(const std::string& tutorialName) const {
    for (const auto& entry : tutorialsRemoteData)
        if (std::find(entry.tutorials.begin(), entry.tutorials.end(), tutorialName) != entry.tutorials.end())
            return entry.level;
    return 0;
}

int TutorialsContainerRemote::GetTutorialLevel(const TutorialAbstract& tutorial) const {
    return GetTutorialLevel(tutorial.tutorialName);
}

// Equal neighbours pass, since only a drop counts: levels 1, 3, 3, 7 are in order and 1, 5, 3 are
// not. An empty schedule passes.
bool TutorialsContainerRemote::IsInLevelOrder() const {
    return std::is_sorted(tutorialsRemoteData.begin(), tutorialsRemoteData.end(),
                          [](const TutorialRemoteData& a, const TutorialRemoteData& b) { return a.level < b.level; });
}

}  // namespace ombrix::map::tutorials
