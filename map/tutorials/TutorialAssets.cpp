/*
 * Turns content records into shared tutorial and step objects. LoadTutorial answers from its cache
 * or reads the record, picks the class by "$type", fills the members and loads each step by key
 * through LoadStep, which has a cache of its own and makes steps through TutorialStepKinds. Only
 * successes are cached, so a failed key is read again at the next request. Errors travel up
 * through the `error` strings, and a step's reason is wrapped in that of its tutorial.
 */
#include "map/tutorials/TutorialAssets.h"

#include <vector>

#include "platform/content/ContentStore.h"

namespace ombrix::map::tutorials {

namespace {

// A missing or non-string "$type" gives an empty name, which the callers treat like any other type
// name they look up.
std::string TutorialAssetTypeOf(const platform::Json& record) {
    const auto type = record.find("$type");
    return type != record.end() && type->is_string() ? type->get<std::string>() : std::string();
}

std::shared_ptr<TutorialMultiSteps> MakeTutorialOfType(const std::string& type) {
    if (type == "TutorialMultiSteps") return std::make_shared<TutorialMultiSteps>();
    if (type == "TutorialMultiStepsHard") return std::make_shared<TutorialMultiStepsHard>();
    if (type == "TutorialMultiStepsSoft") return std::make_shared<TutorialMultiStepsSoft>();
    return nullptr;
}

// An absent member leaves the default untouched, so shouldOnlyBeShownOnItsLevel stays true unless
// the record has it.
template <class T>
void ReadTutorialMember(const platform::Json& record, const char* name, T& member) {
    const auto found = record.find(name);
    if (found != record.end()) platform::readJsonValue(*found, member);
}

}  // namespace

std::shared_ptr<TutorialStepAbstract> TutorialStepKinds::Create(const platform::Json& record,
                                                                platform::JsonReadIssues* issues) const {
    const auto factory = factories_.find(TutorialAssetTypeOf(record));
    return factory == factories_.end() ? nullptr : factory->second(record, issues);
}

// Without kinds an empty registry is used, so kinds_ is never null and a step that is not cached
// fails with a reason. The store has no such fallback and must be given.
TutorialAssets::TutorialAssets(std::shared_ptr<const platform::ContentStore> store,
                               std::shared_ptr<const TutorialStepKinds> kinds)
    : store_(std::move(store)), kinds_(kinds ? std::move(kinds) : std::make_shared<TutorialStepKinds>()) {}

std::shared_ptr<TutorialAbstract> TutorialAssets::LoadTutorial(const std::string& key, std::string& error) {
    error.clear();
    if (const auto known = tutorials_.find(key); known != tutorials_.end()) return known->second;
    const auto loaded = store_->loadJson(key);
    if (!loaded.ok()) {
        error = loaded.error;
        return nullptr;
    }
    auto tutorial = ReadTutorial(loaded.json, error);
    if (tutorial) tutorials_[key] = tutorial;
    return tutorial;
}

std::shared_ptr<TutorialAbstract> TutorialAssets::ReadTutorial(const platform::Json& record, std::string& error) {
    if (!record.is_object()) {
        error = "the asset is not a tutorial";
        return nullptr;
    }
    const std::string type = TutorialAssetTypeOf(record);
    auto tutorial = MakeTutorialOfType(type);
    if (!tutorial) {
        error = "no tutorial class '" + type + "'";
        return nullptr;
    }
    ReadTutorialMember(record, "tutorialName", tutorial->tutorialName);
    if (tutorial->tutorialName.empty()) {
        error = "the tutorial has no tutorialName, so it could never be recorded as shown";
        return nullptr;
    }
    ReadTutorialMember(record, "shouldOnlyBeShownOnItsLevel", tutorial->shouldOnlyBeShownOnItsLevel);
    // Of the classes MakeTutorialOfType can return, only TutorialMultiStepsSoft reports itself
    // soft, which is what the static cast relies on.
    if (tutorial->isSoft()) {
        auto* soft = static_cast<TutorialMultiStepsSoft*>(tutorial.get());
        ReadTutorialMember(record, "titleKey", soft->titleKey);
        ReadTutorialMember(record, "descriptionKey", soft->descriptionKey);
    }
    std::vector<std::string> stepKeys;
    ReadTutorialMember(record, "tutorialSteps", stepKeys);
    // Steps keep the order of the record. A key listed twice gives the same object twice: for keys
    // a, b, a the first and third entries are one shared step.
    for (const auto& stepKey : stepKeys) {
        std::string stepError;
        auto step = LoadStep(stepKey, stepError);
        if (!step) {
            // Steps loaded before the failing one stay in the step cache, so a later try at this
            // tutorial reuses them.
            error = "its step " + stepKey + " does not load: " + stepError;
            return nullptr;
        }
        tutorial->tutorialSteps.push_back(std::move(step));
    }
    return tutorial;
}

std::shared_ptr<TutorialStepAbstract> TutorialAssets::LoadStep(const std::string& key, std::string& error) {
    error.clear();
    if (const auto known = steps_.find(key); known != steps_.end()) return known->second;
    const auto loaded = store_->loadJson(key);
    if (!loaded.ok()) {
        error = loaded.error;
        return nullptr;
    }
    if (!loaded.json.is_object()) {
        error = "the asset is not a tutorial step";
        return nullptr;
    }
    // No issue account is passed, so step members of the wrong kind keep their defaults without a
    // report here.
    auto step = kinds_->Create(loaded.json, nullptr);
    if (!step) {
        error = "no tutorial step kind '" + TutorialAssetTypeOf(loaded.json) + "'";
        return nullptr;
    }
    steps_[key] = step;
    return step;
}

}  // namespace ombrix::map::tutorials
