/*
 * Forwards the calls of the two small surfaces to the map's static sequence flags and to the
 * game-server client, so that users of the header need neither of those classes.
 */
#include "app/middlemen/GameServerPorts.h"

#include <stdexcept>

#include "map/sequence/MapSessionSteps.h"
#include "online/nakama/NakamaSystem.h"

namespace velmora::app {

void MapLoginLogoutSequenceFlags::SetLoginSequence(bool value) {
    ombrix::map::sequence::LoginLogoutSequenceControllerNew::SetLoginSequence(value);
}
void MapLoginLogoutSequenceFlags::SetLogoutSequence(bool value) {
    ombrix::map::sequence::LoginLogoutSequenceControllerNew::SetLogoutSequence(value);
}
void MapLoginLogoutSequenceFlags::SetDeleteSequence(bool value) {
    ombrix::map::sequence::LoginLogoutSequenceControllerNew::SetDeleteSequence(value);
}

// A missing client reads as a session that is not up.
bool NakamaSystemUser::IsInitialized() const { return nakamaSystem_ && nakamaSystem_->IsInitialized(); }

std::string NakamaSystemUser::UserId() const {
    if (!nakamaSystem_) throw std::runtime_error("no game-server session");
    // The account is tested apart from the client, since a client can exist before its account or
    // user does.
    const auto& account = nakamaSystem_->Account();
    if (!account || !account->User) throw std::runtime_error("the game-server session has no account yet");
    return account->User->Id;
}

}  // namespace velmora::app
