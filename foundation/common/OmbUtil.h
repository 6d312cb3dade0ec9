#pragma once
// The build and test-user switches and the logging shortcuts shared by the whole game. The build
// switches are read once: the game has no editor, and a developer build is one whose setting
// "build.developmentBuild" is true. A test user is one whose preference "testButtons" is 1.
#include <functional>
#include <string>

namespace ombrix::utilities::common {

class OmbUtil {
public:
    static bool IsEditorOrDevBuild();
    static bool IsEditor();
    static bool IsTestUser();
    // An empty action, for where a callback must be given.
    static const std::function<void()>& DoNothing();
    // Logs the message once per flag: only while `condition` is false, which it then sets.
    static void LogOnce(bool& condition, const std::string& message, const void* context = nullptr);
    static void LogOrError(const std::string& message, bool isError);
    static void LogOrError(const std::string& message, const void* context, bool isError);
    // An editor aid; a player build only warns.
    static void ShowHiddenObjects();
};

}  // namespace ombrix::utilities::common
