#pragma once
// Tutorials and steps as designer records in the content store, each its own asset found by its
// key, so one asset is one shared object for the whole run: a container, the daily reward and
// any other holder of a tutorial's key get the same tutorial, with the flags its runs left in it.
//
// A tutorial: {"$type": "TutorialMultiSteps" | "TutorialMultiStepsHard" | "TutorialMultiStepsSoft",
// "tutorialName", "shouldOnlyBeShownOnItsLevel", "tutorialSteps": [step keys], and for a soft one
// "titleKey" and "descriptionKey"}. A step: {"$type": a registered step kind, its own members}.
// A tutorial that cannot be run as authored (no name, an unknown type, a step that does not load)
// is refused whole, with the reason: running it without a step would teach the wrong thing.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "map/tutorials/TutorialAbstract.h"
#include "map/tutorials/steps/TutorialStepAbstract.h"
#include "platform/json/Json.h"

namespace platform {
class ContentStore;
}

namespace ombrix::map::tutorials {

// The step kinds the game knows, by their "$type". Each kind registers how it is made from its
// record; members of the wrong kind keep their defaults, named in the account when one is given.
class TutorialStepKinds {
public:
    using Factory =
        std::function<std::shared_ptr<TutorialStepAbstract>(const platform::Json& record, platform::JsonReadIssues*)>;

    void Register(const std::string& className, Factory factory) { factories_[className] = std::move(factory); }
    bool Has(const std::string& className) const { return factories_.count(className) != 0; }
    // None when no kind answers to the record's "$type".
    std::shared_ptr<TutorialStepAbstract> Create(const platform::Json& record, platform::JsonReadIssues* issues) const;

private:
    std::map<std::string, Factory> factories_;
};

class TutorialAssets {
public:
    TutorialAssets(std::shared_ptr<const platform::ContentStore> store, std::shared_ptr<const TutorialStepKinds> kinds);

    // The tutorial of the key, loaded at its first request; none, with the reason in `error`,
    // when it does not load (asked again, it is tried again).
    std::shared_ptr<TutorialAbstract> LoadTutorial(const std::string& key, std::string& error);
    std::shared_ptr<TutorialStepAbstract> LoadStep(const std::string& key, std::string& error);

    const platform::ContentStore& store() const { return *store_; }

private:
    std::shared_ptr<TutorialAbstract> ReadTutorial(const platform::Json& record, std::string& error);

    std::shared_ptr<const platform::ContentStore> store_;
    std::shared_ptr<const TutorialStepKinds> kinds_;
    std::map<std::string, std::shared_ptr<TutorialAbstract>> tutorials_;
    std::map<std::string, std::shared_ptr<TutorialStepAbstract>> steps_;
};

}  // namespace ombrix::map::tutorials
