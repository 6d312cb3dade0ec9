#include "app/middlemen/GameServerPorts.h"

#include <stdexcept>

#include "online/nakama/NakamaSystem.h"

namespace velmora::app {

bool NakamaSystemUser::IsInitialized() const { return nakamaSystem_ && nakamaSystem_->IsInitialized(); }

std::string NakamaSystemUser::UserId() const {
    if (!nakamaSystem_) throw std::runtime_error("no game-server session");
    const auto& account = nakamaSystem_->Account();
    if (!account || !account->User) throw std::runtime_error("the game-server session has no account yet");
    return account->User->Id;
}

}  // namespace velmora::app
