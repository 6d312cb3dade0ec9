#pragma once
// The six commands the console ships: "hello", "scene" (walk and edit the scene tree), "set"
// (resolution, frame rate, vertical sync), "clear", "hide" and "help".
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devtools/console/ICommand.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

namespace ombrix::devtools {

// The greeting, then each argument a second apart.
class HelloWorld final : public ICommand {
public:
    std::string GetName() const override { return "hello"; }
    platform::Routine Execute(std::vector<std::string> args) override;
};

// Keeps a selection in the active scene's tree (none: the scene's root) for the rest of the run.
class SceneResearch final : public ICommand {
public:
    SceneResearch();
    std::string GetName() const override { return "scene"; }
    platform::Routine Execute(std::vector<std::string> args) override;
    std::optional<std::string> Help() const override;

    platform::GameObject* currentObject() const { return currentObject_.get(); }

private:
    std::vector<platform::GameObject*> Children() const;
    platform::Routine List(std::vector<std::string> args);
    platform::Routine Select(std::vector<std::string> args);
    platform::Routine Details(std::vector<std::string> args);
    platform::Routine Destroy(std::vector<std::string> args);

    platform::Ref<platform::GameObject> currentObject_;
};

class SetCommands final : public ICommand {
public:
    // The screen's size when the registry is built.
    SetCommands();
    std::string GetName() const override { return "set"; }
    platform::Routine Execute(std::vector<std::string> args) override;
    std::optional<std::string> Help() const override;

    static constexpr int DefaultFrameRate = 60;

private:
    static platform::Routine Resolution(std::vector<std::string> args, int defaultWidth, int defaultHeight);
    static platform::Routine FrameRate(std::vector<std::string> args);
    static platform::Routine VSync(std::vector<std::string> args);

    int defaultWidth_;
    int defaultHeight_;
};

class ClearCommand final : public ICommand {
public:
    std::string GetName() const override { return "clear"; }
    platform::Routine Execute(std::vector<std::string> args) override;
    std::optional<std::string> Help() const override { return GetName() + " - clear the console"; }
};

class HideCommand final : public ICommand {
public:
    std::string GetName() const override { return "hide"; }
    platform::Routine Execute(std::vector<std::string> args) override;
    std::optional<std::string> Help() const override { return GetName() + " - close the console"; }
};

class HelpCommand final : public ICommand {
public:
    std::string GetName() const override { return "help"; }
    platform::Routine Execute(std::vector<std::string> args) override;
    std::optional<std::string> Help() const override { return GetName() + " - show the list of commands"; }
};

}  // namespace ombrix::devtools
