/*
 * Takes a support report from an empty record to a sent one, with CurrentUserReport and the two
 * progress flags as the state between the steps. CreateUserReport asks the client for a record,
 * and OnReportCreated adds the zipped logs before storing it. SubmitUserReport then writes the
 * texts from the form's strings and sends the record, and OnReportSent ends the submission.
 * Construct has to come first, since start, update and both requests skip their client calls while
 * there is no client.
 */
#include "ui/support/UserReportingScript.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <span>
#include <utility>

#include "foundation/common/WaitFor.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/StaticServices.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/crypto/Sha256.h"
#include "platform/files/DataFolder.h"
#include "platform/files/LogZip.h"

namespace ombrix::ui::support {

namespace {

using Names = ContactUsNames;

// The zip read back for the attachment: never more than the zip's own bound.
std::string ReadZipBytes(const std::filesystem::path& zip) {
    std::ifstream in(zip, std::ios::binary);
    if (!in) return {};
    std::string bytes;
    char block[platform::files::LogZip::BlockBytes];
    // The last block is usually short: read then fails but gcount is above zero, so its bytes are
    // still appended. The next pass reads nothing and ends the loop.
    while (bytes.size() <= platform::files::LogZip::MaxTotalBytes && (in.read(block, sizeof block) || in.gcount() > 0))
        bytes.append(block, static_cast<size_t>(in.gcount()));
    return bytes;
}

// Restarts the session logger however the zip ends.
class SessionLogPause {
public:
    // A null logger is allowed and makes the pause do nothing. The pointer is not owned, so the
    // logger must outlive this object.
    explicit SessionLogPause(qa::SessionLogger* logger) : logger_(logger) {
        if (logger_) logger_->Disable();
    }
    ~SessionLogPause() {
        if (logger_) logger_->Enable();
    }
    // A copy would enable the logger a second time, and perhaps while the zip is still being
    // written.
    SessionLogPause(const SessionLogPause&) = delete;
    SessionLogPause& operator=(const SessionLogPause&) = delete;

private:
    qa::SessionLogger* logger_;
};

}  // namespace

void UserReportingScript::Construct(std::shared_ptr<qa::QALogger> qaLogger,
                                    std::shared_ptr<utilities::common::CommitHashLoader> commitHashLoader,
                                    std::shared_ptr<IUserReportAccount> nakamaSystem,
                                    std::shared_ptr<qa::SessionLogger> sessionLogger,
                                    std::shared_ptr<platform::net::UserReportClient> client) {
    _qaLogger = std::move(qaLogger);
    _commitHashLoader = std::move(commitHashLoader);
    _nakamaSystem = std::move(nakamaSystem);
    _sessionLogger = std::move(sessionLogger);
    _client = std::move(client);
}

std::filesystem::path UserReportingScript::LogFolder() const {
    return logFolder_.empty() ? platform::files::persistentDataPath() / "Logs" : logFolder_;
}

void UserReportingScript::start() {
    if (_client) _client->Ping("\"Ping\"", "application/json");
}

void UserReportingScript::update() {
    if (_client) _client->Update();
}

void UserReportingScript::CreateUserReport() {
    platform::Log::info(std::string("isCreatingUserReport : ") + (isCreatingUserReport ? "True" : "False"));
    // One creation at a time: a second call before the record is back neither raises the form
    // event nor asks the client again.
    if (isCreatingUserReport) return;
    OnCreateUserReport.raise(Names::Form);
    isCreatingUserReport = true;
    if (!_client) return;
    // The callback may run after the composer is destroyed, so it holds a weak pointer to alive_
    // and tests that before it uses this.
    std::weak_ptr<int> alive = alive_;
    _client->CreateUserReport([this, alive](std::shared_ptr<platform::net::UserReport> report) {
        if (alive.lock()) OnReportCreated(report);
    });
}

void UserReportingScript::OnReportCreated(const std::shared_ptr<platform::net::UserReport>& report) {
    if (!report) {
        platform::Log::error("UserReporting | the report service made no report");
        // Lowering the flag lets the player try again; left up, it would make CreateUserReport
        // return at once.
        isCreatingUserReport = false;
        return;
    }
    if (report->projectIdentifier.empty()) platform::Log::warning("UserReporting | the project identifier is not set");
    std::optional<std::filesystem::path> zip;
    {
        // The inner block sets how long the logger is stopped. It is enabled again at the closing
        // brace, after a caught exception too, and before the zip is read back below.
        const SessionLogPause pause(_sessionLogger.get());
        try {
            zip = CreateLogsZip(LogFolder());
        } catch (const std::exception& error) {
            platform::Log::error(std::string("UserReporting | the log zip failed: ") + error.what());
        }
    }
    // The attachment is added even when there is no zip, then with empty content, so a failed zip
    // does not stop the report.
    report->attachments.push_back({LogsZipName, LogsZipName, "application/zip", zip ? ReadZipBytes(*zip) : ""});
    // Joins two metadata values with a dot, with a fallback for each: a record that has neither
    // gives "Unknown.0.0".
    report->dimensions.emplace_back("Platform.Version",
                                    report->Metadata("Platform", "Unknown") + "." + report->Metadata("Version", "0.0"));
    // Stored last, because SubmitUserReport takes a non-null CurrentUserReport as ready to send,
    // attachment included.
    CurrentUserReport = report;
    isCreatingUserReport = false;
}

std::optional<std::filesystem::path> UserReportingScript::CreateLogsZip(const std::filesystem::path& logFolder) {
    return platform::files::LogZip::ZipFolder(logFolder, LogsZipName, ".log");
}

std::string UserReportingScript::DeviceDigest(const std::string& deviceId) {
    // Without this check an empty id would give the digest of zero bytes, which looks like a real
    // device's.
    if (deviceId.empty()) return {};
    return platform::crypto::sha256Hex(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(deviceId.data()), deviceId.size()));
}

// The summary closes a value with the same marker that opens it, while the description closes the
// ids with "///End///". With product name "Game" and user id "u1", the summary holds "///Game
// UserID///u1///Game UserID///" and the description "///Game UserID///u1///End///". The summary
// carries the dump and the description the bare message.
UserReportingScript::ReportTexts UserReportingScript::ComposeTexts(const ReportValues& v) {
    const std::string u = "///" + v.productName + " UserID///";
    const std::string d = "///" + v.productName + " DeviceID///";
    ReportTexts texts;
    texts.summary = "///Summary///" + v.dump + ".///Summary///, ///Email///" + v.email + "///Email///, " + u +
                    v.userId + u + ", " + d + v.deviceDigest + d + ", ///Platform///" + v.platform +
                    "///Platform///, ///Version///" + v.version + "///Version//////Commit///" + v.commit +
                    "///Commit///";
    texts.description = "///Summary///" + v.message + ". ///Email///" + v.email + ", " + u + v.userId + "///End///, " +
                        d + v.deviceDigest + "///End///";
    return texts;
}

void UserReportingScript::SubmitUserReport() {
    // Returns silently while a send is under way or before OnReportCreated has stored a record.
    if (isSubmitting || !CurrentUserReport) return;
    OnSubmitUserReport.raise(Names::Form, Names::Submitting);
    isSubmitting = true;

    ReportValues values;
    try {
        // An id that cannot be read is logged and left empty, and the report still goes out.
        if (_nakamaSystem) values.userId = _nakamaSystem->ServerUserId();
    } catch (const std::exception& error) {
        platform::Log::error(std::string("UserReporting | the server user id cannot be read: ") + error.what());
        values.userId.clear();
    }
    values.deviceDigest = DeviceDigest(_nakamaSystem ? _nakamaSystem->DeviceId() : std::string());
    // Without a QA logger the dump is just the message and a line break.
    values.dump = _qaLogger ? _qaLogger->GetPlayerDataLog(DescriptionString + "\n") : DescriptionString + "\n";
    values.email = EmailString;
    values.message = DescriptionString;
    values.platform = utility::AppVariables::PlatformName();
    values.version = utility::VersionHelper::CurrentVersion();
    // Read at the first report: a build without the resource says so only when it matters.
    if (!_commitHashLoader) _commitHashLoader = std::make_shared<utilities::common::CommitHashLoader>();
    values.commit = _commitHashLoader->commitHash();
    values.productName = platform::Settings::getOr("support.productName", "");
    const ReportTexts texts = ComposeTexts(values);
    CurrentUserReport->summary = texts.summary;
    CurrentUserReport->fields.emplace_back("Description", texts.description);

    // Must follow the copying of the values above, because it empties DescriptionString.
    ClearForm();
    UserReportSubmitting.raise();
    if (!_client) return;
    std::weak_ptr<int> alive = alive_;
    _client->SendUserReport(
        CurrentUserReport,
        [this, alive](float progress) {
            if (alive.lock()) UploadProgress = progress;
        },
        [this, alive](bool success) {
            if (alive.lock()) OnReportSent(success);
        });
}

void UserReportingScript::OnReportSent(bool success) {
    // Lowered before the events are raised, so their listeners already see the submission as over.
    isSubmitting = false;
    if (success) {
        OnSubmitUserReportSuccess.raise(Names::Submitting, Names::Success);
    } else {
        OnSubmitUserReportFail.raise(Names::Submitting, Names::Unsuccess);
        isShowingError = true;
        // The timer starts only on an active object. CloseErrorPopup can lower the flag without
        // it.
        if (gameObject().activeInHierarchy()) StartCoroutine(ClearErrorLater().share());
        // A failed record is dropped here, so another submit needs a new CreateUserReport. After a
        // success the record stays until FinishReportActions or CancelUserReport drops it or a new
        // one replaces it.
        CurrentUserReport.reset();
    }
    UploadProgress = 0.0f;
}

platform::Routine UserReportingScript::ClearErrorLater() {
    const auto wait = utilities::common::WaitFor::Seconds(ErrorShowSeconds);
    co_yield wait;
    isShowingError = false;
}

void UserReportingScript::FinishReportActions() {
    CurrentUserReport.reset();
    if (_client) _client->Update();
}

// Drops the record and the message. The client is not told and isSubmitting stays as it is, so
// OnReportSent still ends a send that is under way.
void UserReportingScript::CancelUserReport() {
    CurrentUserReport.reset();
    ClearForm();
}

void UserReportingScript::ClearForm() {
    // Also ends a pending creation as far as the guard in CreateUserReport is concerned, so the
    // form can be opened again.
    isCreatingUserReport = false;
    DescriptionString.clear();
}

}  // namespace ombrix::ui::support
