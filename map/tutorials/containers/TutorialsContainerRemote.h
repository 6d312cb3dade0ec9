#pragma once
// The tutorial schedule: at which level each map tutorial is due, and the level table from which
// features (daily reward, endless treasures, offers, win streaks, the shop-rewards banner) take
// the level they open at, by plain keys no tutorial carries. Entries are kept in ascending order
// of level: the meta controller stops its search for missed tutorials at the first entry above
// the player's level. Every lookup takes the first entry that matches, in stored order.
//
// One JSON object: "version" (a number) and "tutorialsRemoteData", an array of objects with
// "level" (a number) and "tutorials" (an array of names).
#include <string>
#include <vector>

#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"

namespace ombrix::map::tutorials {

class TutorialAbstract;

struct TutorialRemoteData {
    int level = 0;
    std::vector<std::string> tutorials;

    static const platform::JsonFields<TutorialRemoteData>& jsonFields();
};

class TutorialsContainerRemote final : public data::IHasVersion {
public:
    // "version" on file; the remote record replaces the local one only when this is higher.
    int versionValue = 0;
    std::vector<TutorialRemoteData> tutorialsRemoteData;

    // The names of the first entry of the level; false (names emptied) when no entry has it.
    bool TryGetGivenLevelTutorials(int level, std::vector<std::string>& tutorials) const;
    // The level of the first entry that lists the name (exact match); 0 when none does, which
    // opens a feature from the first level.
    int GetTutorialLevel(const std::string& tutorialName) const;
    int GetTutorialLevel(const TutorialAbstract& tutorial) const;
    const std::vector<TutorialRemoteData>& GetAllTutorials() const { return tutorialsRemoteData; }
    int Version() const { return versionValue; }
    int version() const override { return versionValue; }

    // Whether the entries' levels never go down, as the meta controller's search needs.
    bool IsInLevelOrder() const;

    static const platform::JsonFields<TutorialsContainerRemote>& jsonFields();
};

}  // namespace ombrix::map::tutorials
