#pragma once
// The two designer containers of tutorials. The game container lists the match-3 tutorials by
// level; the meta container holds the map's tutorials by name. Both keep the order of their
// serialized key list; a key that comes twice keeps its first place and takes the later value.
// A tutorial that did not load is held as none: the controllers pass it over.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "map/tutorials/TutorialAbstract.h"

namespace ombrix::map::tutorials {

class TutorialsContainerBase {
public:
    virtual ~TutorialsContainerBase() = default;
    virtual bool TryGetTutorial(const std::string& tutorialName, std::shared_ptr<TutorialAbstract>& tutorial) const = 0;
};

struct TutorialList {
    std::vector<std::shared_ptr<TutorialAbstract>> Tutorials;
};

class GameTutorialsContainer final : public TutorialsContainerBase {
public:
    using TutorialDictionary = std::vector<std::pair<int, std::shared_ptr<TutorialList>>>;

    TutorialDictionary tutorials;

    // True when the level has an entry; `list` is then its tutorials (none for an empty entry).
    bool TryGetTutorials(int level, const std::vector<std::shared_ptr<TutorialAbstract>>*& list) const;
    // The first tutorial of the name over every level's list, in key order.
    bool TryGetTutorial(const std::string& tutorialName, std::shared_ptr<TutorialAbstract>& tutorial) const override;
    // The key of the first entry whose list holds a tutorial of the same name, 0 when none does;
    // true when that is not 0. -1 and false for no tutorial.
    bool TryGetTutorialLevel(const TutorialAbstract* tutorial, int& level) const;
    const TutorialDictionary& Tutorials() const { return tutorials; }
};

class MetaTutorialsContainer final : public TutorialsContainerBase {
public:
    using TutorialDictionary = std::vector<std::pair<std::string, std::shared_ptr<TutorialAbstract>>>;

    TutorialDictionary tutorials;

    bool TryGetTutorial(const std::string& tutorialName, std::shared_ptr<TutorialAbstract>& tutorial) const override;
};

}  // namespace ombrix::map::tutorials
