/*
 * Searches the two tutorial containers in stored order, by level or by tutorial name. Null lists
 * and null tutorials are skipped or reported as missing, and the output argument is reset first,
 * so a failed lookup leaves no stale result.
 */
#include "map/tutorials/containers/TutorialsContainers.h"

#include <algorithm>

namespace ombrix::map::tutorials {

bool GameTutorialsContainer::TryGetTutorials(int level,
                                             const std::vector<std::shared_ptr<TutorialAbstract>>*& list) const {
    list = nullptr;
    const auto entry =
        std::find_if(tutorials.begin(), tutorials.end(), [level](const auto& pair) { return pair.first == level; });
    if (entry == tutorials.end()) return false;
    // An entry with a null list still returns true but leaves `list` null, so callers check both.
    // The pointer refers to the entry's own vector and is valid only as long as that list.
    if (entry->second) list = &entry->second->Tutorials;
    return true;
}

bool GameTutorialsContainer::TryGetTutorial(const std::string& tutorialName,
                                            std::shared_ptr<TutorialAbstract>& tutorial) const {
    tutorial.reset();
    for (const auto& [level, list] : tutorials) {
        if (!list) continue;
        for (const auto& candidate : list->Tutorials) {
            if (candidate && candidate->tutorialName == tutorialName) {
                tutorial = candidate;
                return true;
            }
        }
    }
    return false;
}

// Matches by name, not by object, so another instance of the same tutorial is found. A tutorial
// first listed under key 12 gives 12 and true.
bool GameTutorialsContainer::TryGetTutorialLevel(const TutorialAbstract* tutorial, int& level) const {
    level = -1;
    if (!tutorial) return false;
    level = 0;
    for (const auto& [key, list] : tutorials) {
        if (!list) continue;
        const bool holds = std::any_of(list->Tutorials.begin(), list->Tutorials.end(), [&](const auto& candidate) {
            return candidate && candidate->tutorialName == tutorial->tutorialName;
        });
        if (holds) {
            level = key;
            break;
        }
    }
    return level != 0;
}

bool MetaTutorialsContainer::TryGetTutorial(const std::string& tutorialName,
                                            std::shared_ptr<TutorialAbstract>& tutorial) const {
    tutorial.reset();
    const auto entry =
        std::find_if(tutorials.begin(), tutorials.end(), [&](const auto& pair) { return pair.first == tutorialName; });
    // A name whose tutorial did not load is answered like an unknown name.
    if (entry == tutorials.end() || !entry->second) return false;
    tutorial = entry->second;
    return true;
}

}  // namespace ombrix::map::tutorials
