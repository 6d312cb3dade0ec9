#pragma once
// Binds the dialogue database asset and the checker made with it, each one instance for the
// container's life. The map scene's container runs it, so the dialogue screen, the dialogue step
// and the room's list starter all receive the same two. It also makes the screen's and the
// step's classes known to the container, so a screen opened from its template gets its services.
#include <memory>
#include <utility>

#include "map/dialogue/DialogueDatabase.h"
#include "platform/di/Installer.h"

namespace ombrix::map::dialogue {

class DialogueInstaller final : public platform::Installer {
public:
    explicit DialogueInstaller(std::shared_ptr<DialogueDatabase> dialogueDatabase)
        : _dialogueDatabase(std::move(dialogueDatabase)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<DialogueDatabase> _dialogueDatabase;
};

}  // namespace ombrix::map::dialogue
