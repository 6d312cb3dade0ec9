// The user report's board bridge: a report created in the level scene writes the board's state and
// each of its gravity's texts to the log as errors, one created on the map writes nothing; a
// report submitted writes the matching pool's state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "platform/base/Log.h"
#include "ui/support/ContactUs.h"
#include "ui/support/UserReportingScript.h"

namespace velmora_test {
namespace {

namespace support = ombrix::ui::support;
using ombrix::utility::SceneListener;
using ombrix::utility::SceneManagerEvents;

class ReportLoggerBoard final : public support::IGameplayStateLog {
public:
    std::string StateLog() const override { return "state Idle locks 0 pool 3"; }
    std::vector<std::string> GravityDebugLog() const override { return {"gravity 1", "gravity 2"}; }
    std::string MatchingPoolLog() const override { return "pool 3"; }
};

struct UserReportLogger : ::testing::Test {
    UserReportLogger() {
        SceneListener::Reset();
        SceneManagerEvents::Reset();
        SceneListener::SubscribeToSceneManager();
    }
    ~UserReportLogger() override {
        SceneListener::Reset();
        SceneManagerEvents::Reset();
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const auto& entry : log.entries())
            if (entry.level == platform::LogLevel::Error) texts.push_back(entry.text);
        return texts;
    }

    platform::LogCapture log;
    support::UserReportingScript script;
    support::UserReportingAndGameplayLoggerMiddleMan bridge{script, std::make_shared<ReportLoggerBoard>()};
};

TEST_F(UserReportLogger, ACreatedReportLogsTheBoardOnlyInTheLevelScene) {
    SceneManagerEvents::LoadedAndActivated("Map");
    script.OnCreateUserReport.raise(support::ContactUsNames::Form);
    EXPECT_TRUE(Errors().empty());
    SceneManagerEvents::LoadedAndActivated("Game");
    script.OnCreateUserReport.raise(support::ContactUsNames::Form);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"state Idle locks 0 pool 3", "gravity 1", "gravity 2"}));
}

TEST_F(UserReportLogger, ASubmittedReportLogsTheMatchingPool) {
    script.OnSubmitUserReport.raise(support::ContactUsNames::Form, support::ContactUsNames::Submitting);
    EXPECT_EQ(Errors(), std::vector<std::string>{"pool 3"});
}

}  // namespace
}  // namespace velmora_test
