#pragma once
// The composer of support reports. Creating a report asks the service's client for a record with
// the device's metadata; once it is back the session logs are zipped into it (the session logger
// stopped meanwhile and restarted however the zip ends) with the dimension "Platform.Version".
// Submitting writes the summary and the "Description" field, clears the message (the address
// stays for the next report) and sends; success or failure is told through the popup events, and
// a failed report is dropped. Each step of the form is a close-then-open the popup bridge makes.
//
// The device id is the device's sign-in secret to the game server: a report, which goes to a third
// party, carries only its SHA-256 digest, and no log line carries either.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "foundation/common/CommitHashLoader.h"
#include "foundation/qa/QALogger.h"
#include "foundation/qa/SessionLogger.h"
#include "platform/base/Event.h"
#include "platform/net/UserReportClient.h"
#include "platform/routine/Routine.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/support/UserReportAccount.h"

namespace ombrix::ui::support {

struct ContactUsNames {
    static constexpr const char* Form = "Popup_ContactUs";
    static constexpr const char* Submitting = "Screen_ContactUsSubmiting";
    static constexpr const char* Success = "Popup_ContactUsSuccess";
    static constexpr const char* Unsuccess = "Popup_ContactUsUnsuccess";
};

class UserReportingScript final : public platform::Cloneable<UserReportingScript, platform::RoutineBehaviour> {
public:
    static constexpr float ErrorShowSeconds = 10.0f;
    static constexpr const char* LogsZipName = "logs.zip";

    UserReportingScript() = default;
    UserReportingScript(const UserReportingScript&) : UserReportingScript() {}

    // Without a commit loader the composer reads the build's commit at its first report.
    void Construct(std::shared_ptr<qa::QALogger> qaLogger,
                   std::shared_ptr<utilities::common::CommitHashLoader> commitHashLoader,
                   std::shared_ptr<IUserReportAccount> nakamaSystem, std::shared_ptr<qa::SessionLogger> sessionLogger,
                   std::shared_ptr<platform::net::UserReportClient> client);
    // The folder of the session logs; the persistent data folder's "Logs" unless set.
    void SetLogFolder(std::filesystem::path folder) { logFolder_ = std::move(folder); }

    void CreateUserReport();
    void SubmitUserReport();
    void FinishReportActions();
    void CancelUserReport();
    void ClearForm();
    void CloseErrorPopup() { isShowingError = false; }
    bool IsSubmitting() const { return isSubmitting; }
    // The zip of the folder's ".log" files, or none (logged).
    static std::optional<std::filesystem::path> CreateLogsZip(const std::filesystem::path& logFolder);

    // The texts of a report, byte for byte as support reads them.
    struct ReportTexts {
        std::string summary;
        std::string description;
    };
    struct ReportValues {
        std::string dump;
        std::string email;
        std::string message;
        std::string userId;
        std::string deviceDigest;
        std::string platform;
        std::string version;
        std::string commit;
        std::string productName;
    };
    static ReportTexts ComposeTexts(const ReportValues& values);
    // The digest that stands for a device id in a report; empty for an empty id.
    static std::string DeviceDigest(const std::string& deviceId);

    std::string EmailString;
    std::string DescriptionString;
    std::shared_ptr<platform::net::UserReport> CurrentUserReport;
    bool isCreatingUserReport = false;
    bool isSubmitting = false;
    bool isShowingError = false;
    float UploadProgress = 0.0f;

    platform::Event<const std::string&> OnCreateUserReport;
    platform::Event<const std::string&, const std::string&> OnSubmitUserReport;
    platform::Event<const std::string&, const std::string&> OnSubmitUserReportSuccess;
    platform::Event<const std::string&, const std::string&> OnSubmitUserReportFail;
    platform::Event<> UserReportSubmitting;

protected:
    // Pings the service once the composer is in the scene.
    void start() override;
    // The client's routine runs every frame.
    void update() override;

private:
    void OnReportCreated(const std::shared_ptr<platform::net::UserReport>& report);
    void OnReportSent(bool success);
    platform::Routine ClearErrorLater();
    std::filesystem::path LogFolder() const;

    std::shared_ptr<qa::QALogger> _qaLogger;
    std::shared_ptr<utilities::common::CommitHashLoader> _commitHashLoader;
    std::shared_ptr<IUserReportAccount> _nakamaSystem;
    std::shared_ptr<qa::SessionLogger> _sessionLogger;
    std::shared_ptr<platform::net::UserReportClient> _client;
    std::filesystem::path logFolder_;
    // Callbacks of the client that arrive after the composer died find this gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ombrix::ui::support
