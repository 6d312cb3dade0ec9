/*
 * Puts the live game session and board behind the two interfaces a support report reads, and hands
 * them with the scene's logger to the support screens. Neither adapter captures a session or board
 * when it is built: one keeps the project container, the other the field carrier, and both look up
 * what they need at each call. A report therefore follows a board change or a sign-in that happens
 * after installation.
 */
#include "online/support/SupportServices.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/qa/CorvaneLogger.h"
#include "gameplay/integration/GameLoopFieldData.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/GravityProcessor.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/ports/IMatchingPool.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Instantiator.h"

namespace ombrix::nakama {

namespace {

using FieldsCarrier = ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>;
namespace support = ombrix::ui::support;

// The board in play as a report's log tells it; empty lines while no board plays.
class BoardStateLog final : public support::IGameplayStateLog {
public:
    explicit BoardStateLog(std::shared_ptr<FieldsCarrier> fields) : fields_(std::move(fields)) {}
    std::string StateLog() const override {
        const auto* gameplay = Gameplay();
        return gameplay ? gameplay->GetStateLog() : std::string();
    }
    // Keeps the text of each entry in the log's own order and drops its number.
    std::vector<std::string> GravityDebugLog() const override {
        std::vector<std::string> lines;
        const auto* gameplay = Gameplay();
        if (!gameplay || !gameplay->gravityProcessor) return lines;
        for (const auto& [number, text] : gameplay->gravityProcessor->GetDebugLog()) lines.push_back(text);
        return lines;
    }
    std::string MatchingPoolLog() const override {
        // Holding the shared pointer keeps the board and its context alive while the pool is
        // looked up and read.
        const auto field = Board();
        const auto pool = field && field->fieldContext
                              ? field->fieldContext->GetArgument<ombrix::gameplay::match3::IMatchingPool>()
                              : nullptr;
        return pool ? pool->GetDebugLog() : std::string();
    }

private:
    // Null covers three cases alike: no carrier, a carrier without data, and data without a
    // current board.
    std::shared_ptr<ombrix::gameplay::match3::Field> Board() const {
        return fields_ && fields_->Data ? fields_->Data->CurrentField : nullptr;
    }
    // The returned pointer owns nothing, and the local hold on the board ends here. Use it at once
    // and don't store it: it stays valid just as long as something else keeps the board.
    const ombrix::gameplay::match3::LevelGameplay* Gameplay() const {
        const auto field = Board();
        return field ? field->gameplay.get() : nullptr;
    }
    std::shared_ptr<FieldsCarrier> fields_;
};

// The report's account ids from the game-server session, read when a report is made: the user id
// of the signed-in account (none before the first sign-in, which the report logs and leaves
// empty) and the device id the client signs in with.
class GameServerReportAccount final : public support::IUserReportAccount {
public:
    // The container is held by reference, so it must outlive the support screens that own this
    // adapter.
    explicit GameServerReportAccount(platform::DiContainer& project) : project_(project) {}
    // A missing system or session throws here, whereas DeviceId answers a missing system with
    // empty text. Callers must be ready for the exception.
    std::string ServerUserId() const override {
        const auto system = project_.tryResolve<ombrix::nakama::NakamaSystem>();
        if (!system || !system->Session()) throw std::runtime_error("no signed-in game-server account");
        return system->Session()->UserId;
    }
    std::string DeviceId() const override {
        const auto system = project_.tryResolve<ombrix::nakama::NakamaSystem>();
        return system ? system->DeviceId() : std::string();
    }

private:
    platform::DiContainer& project_;
};

}  // namespace

// The logger and the field carrier are resolved once, at this call, so they should be registered
// with the scene services beforehand. The game-server system comes from the project container and
// is resolved later, when a report asks.
std::unique_ptr<support::SupportScreens> InstallSupportScreens(
    platform::Scene& scene, platform::FrameLoop& loop, platform::DiContainer& project,
    platform::Instantiator& sceneServices, std::shared_ptr<ombrix::ui::popups::PopupManager> popups,
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog) {
    support::SupportScreens::Sources sources{
        sceneServices.tryResolve<ombrix::qa::CorvaneLogger>(), std::make_shared<GameServerReportAccount>(project),
        std::make_shared<BoardStateLog>(sceneServices.tryResolve<FieldsCarrier>())};
    return std::make_unique<support::SupportScreens>(scene, loop, std::move(sources), std::move(popups),
                                                     std::move(catalog));
}

}  // namespace ombrix::nakama
