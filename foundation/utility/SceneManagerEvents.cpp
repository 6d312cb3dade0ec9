/*
 * Keeps the active scene's name and the two scene events in function-local statics, each built on
 * first use, so callers can reach them during static initialisation too.
 */
#include "foundation/utility/SceneManagerEvents.h"

namespace ombrix::utility {

namespace {

std::string& activeName() {
    static std::string name;
    return name;
}

}  // namespace

const std::string& SceneManagerEvents::ActiveSceneName() { return activeName(); }

platform::Event<const std::string&>& SceneManagerEvents::SceneLoaded() {
    static platform::Event<const std::string&> event;
    return event;
}

platform::Event<const std::string&, const std::string&>& SceneManagerEvents::ActiveSceneChanged() {
    static platform::Event<const std::string&, const std::string&> event;
    return event;
}

void SceneManagerEvents::LoadedAndActivated(const std::string& name) {
    // Copied rather than referenced, because the next line overwrites the stored name and
    // listeners are handed the old one beside the new.
    const std::string previous = activeName();
    activeName() = name;
    ActiveSceneChanged().raise(previous, name);
    SceneLoaded().raise(name);
}

void SceneManagerEvents::SetActiveSceneName(const std::string& name) { activeName() = name; }

void SceneManagerEvents::Reset() { activeName().clear(); }

}  // namespace ombrix::utility
