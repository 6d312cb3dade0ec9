// The support flow on a fake-timed popup stack with a scripted report service: the address check,
// the report's texts byte for byte, the zip of the session logs, and the form's road through the
// waiting screen to the success or failure popup.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <zip.h>

#include "foundation/common/CommitHashLoader.h"
#include "foundation/qa/SessionLogger.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/crypto/Sha256.h"
#include "platform/net/UserReportClient.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/PopupStack.h"
#include "ui/support/ContactUs.h"
#include "ui/support/UserReportingScript.h"

namespace velmora_test {

namespace {

namespace support = ombrix::ui::support;
using Names = support::ContactUsNames;

// Entry name to bytes of a zip file.
std::map<std::string, std::string> ZipEntries(const std::string& bytes) {
    // A failed open returns an empty map, so a broken archive fails the caller's comparison
    // instead of stopping the test. An entry that cannot be opened keeps its name, with as many
    // zero bytes as its recorded size.
    std::map<std::string, std::string> entries;
    zip_error_t error;
    // The closing 0 tells libzip not to free the buffer. It reads straight from the caller's
    // string, so that string has to live until zip_close.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // zip_open_from_source takes the source over only when it succeeds. After a failure it
        // still belongs to this function and must be freed here; after a success zip_close frees
        // it, and freeing it here too would be a double free.
        if (source) zip_source_free(source);
        return entries;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        std::string content(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        if (file) {
            zip_fread(file, content.data(), stat.size);
            zip_fclose(file);
        }
        entries[stat.name] = content;
    }
    zip_close(archive);
    return entries;
}

// Plays the account behind the report. Clearing userId makes ServerUserId throw, which is how a
// test reaches the path where the id cannot be read; DeviceId never throws.
class ReportAccountStandIn final : public support::IUserReportAccount {
public:
    std::string ServerUserId() const override {
        if (userId.empty()) throw std::runtime_error("no account yet");
        return userId;
    }
    std::string DeviceId() const override { return deviceId; }
    std::string userId = "user-7";
    std::string deviceId = "device-secret-42";
};

// Wires a real composer to a scripted client and a popup stack. Nothing is answered until a test
// calls AnswerCreate or AnswerSend, so each test decides what happens while a request is still
// open.
class ContactUs : public ::testing::Test {
protected:
    ContactUs() {
        std::filesystem::create_directories(logs);
        std::ofstream(logs / "1.log") << "first session\n";
        std::ofstream(logs / "2.log") << std::string(9000, 'x');
        // The negative case for the zip: it lies in the same folder, but its name does not end in
        // .log, so it must not turn up among the entries.
        std::ofstream(logs / "notes.txt") << "not a log";
        for (const char* name : {Names::Form, Names::Submitting, Names::Success, Names::Unsuccess}) stack.Add(name);
        platform::GameObject& object = stack.ui.scene.createGameObject("UserReporting");
        composer = &object.addComponent<support::UserReportingScript>();
        composer->Construct(nullptr, std::make_shared<ombrix::utilities::common::CommitHashLoader>(), account, logger,
                            client);
        // The folder is set before the first step and before any report is made, so the zip is
        // built from the files written above.
        composer->SetLogFolder(logs);
        bridge = std::make_unique<support::UserReportingAndPopupManagerMiddleMan>(*composer, stack.manager);
        // One step lets the composer start. Its ping has already been sent when a test body
        // begins, which the last test relies on.
        stack.ui.Step();
    }
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the composer
    // but owns nothing. The scene's object keeps the ownership; an ordinary shared_ptr made from
    // the raw pointer would delete the component a second time.
    std::shared_ptr<support::UserReportingScript> Shared() { return {std::shared_ptr<void>{}, composer}; }
    void Settle() { stack.ui.Step(20); }
    // A report made and handed back with the device's metadata.
    void Prepare() {
        // The order matters: the create call has to be open before the client can answer it, and
        // the answer is what sets CurrentUserReport. Settling afterwards lets the form come in, so
        // tests start from an open form.
        composer->CreateUserReport();
        client->AnswerCreate({{"Platform", "LinuxPlayer"}, {"Version", "1.0.0"}});
        Settle();
    }

    // Declared first because the log paths below are built from it. Members are destroyed in
    // reverse order, so the folder also outlives the logger and the composer that use files in it.
    TempDataFolder folder;
    std::filesystem::path logs = folder.path() / "Logs";
    PopupStack stack;
    std::shared_ptr<platform::net::ScriptedUserReportClient> client =
        std::make_shared<platform::net::ScriptedUserReportClient>();
    std::shared_ptr<ReportAccountStandIn> account = std::make_shared<ReportAccountStandIn>();
    std::shared_ptr<ombrix::qa::SessionLogger> logger =
        std::make_shared<ombrix::qa::SessionLogger>(folder.path() / "session.log");
    support::UserReportingScript* composer = nullptr;
    // Declared last and so destroyed first, while the composer and the popup manager it was built
    // from still exist.
    std::unique_ptr<support::UserReportingAndPopupManagerMiddleMan> bridge;
};

TEST(MailAddressCheck, AcceptsOnlyOneBareAddress) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Each refused text breaks one rule: a blank in front, a display name, nothing at all, two at
    // signs, two dots in a row, a leading dot, a domain label starting with a hyphen, a blank
    // inside, a trailing line break, and a letter outside ASCII.
    const Case cases[] = {{"a@b.com", true},     {"first.last+tag@mail.example.org", true},
                          {" a@b.com", false},   {"N <a@b.com>", false},
                          {"", false},           {"a@@b.com", false},
                          {"a..b@c.com", false}, {".a@b.com", false},
                          {"a@-b.com", false},   {"a b@c.com", false},
                          {"a@b.com\n", false},  {"\xc3\xa9@b.com", false}};
    for (const Case& c : cases) EXPECT_EQ(support::IsBareMailAddress(c.text), c.valid) << c.text;
    // 65 characters are one more than the limit, so this fails on length alone; the letters and
    // the domain are fine.
    EXPECT_FALSE(support::IsBareMailAddress(std::string(65, 'a') + "@b.com")) << "a local part past 64";
    // The explicit length carries the text past its first NUL. Built from a plain C string it
    // would end after "a", and the case would test something else.
    EXPECT_FALSE(support::IsBareMailAddress(std::string("a\0b@c.com", 10))) << "a NUL in the local part";
}

TEST_F(ContactUs, TheFormTakesTrailingBlanksOffAndRefusesTheRestWithTheHint) {
    platform::GameObject& form = stack.ui.Rect("Form");
    auto& email = stack.ui.Rect("Email", &form).addComponent<platform::InputField>();
    auto& message = stack.ui.Rect("Message", &form).addComponent<platform::InputField>();
    auto& submit = stack.ui.Rect("Submit", &form).addComponent<platform::Button>();
    platform::GameObject& hint = stack.ui.Rect("Hint", &form);
    auto& ui = form.addComponent<support::ContactUsPopupUI>();
    // The composer and the four references are set before the first step, which is when the form
    // shows its state for the still empty address.
    ui.Construct(Shared());
    ui.emailText = &email;
    ui.descriptionText = &message;
    ui.submitButton = &submit;
    ui.emailNullObject = &hint;
    stack.ui.Step();
    EXPECT_TRUE(hint.activeSelf()) << "an empty address shows the hint";
    EXPECT_FALSE(submit.interactable);

    email.setText("a@b.com ");
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(submit.interactable);
    EXPECT_EQ(composer->EmailString, "a@b.com");
    for (const char* refused : {" a@b.com", "N <a@b.com>", ""}) {
        email.setText(refused);
        EXPECT_TRUE(hint.activeSelf()) << refused;
        EXPECT_FALSE(submit.interactable) << refused;
    }
    // The address field was last set to an empty text and is refused, yet the message still
    // reaches the composer: the two fields are passed on independently.
    message.setText("The board froze.");
    EXPECT_EQ(composer->DescriptionString, "The board froze.");
}

TEST_F(ContactUs, TheTextsAreTheMarkedConcatenations) {
    support::UserReportingScript::ReportValues values;
    // The dump and the message differ on purpose: the summary is built from the dump, line break
    // included, while the description takes only the message.
    values.dump = "msg\nLevel: 3";
    values.email = "a@b.com";
    values.message = "msg";
    values.userId = "U1";
    values.deviceDigest = "DG";
    values.platform = "LinuxPlayer";
    values.version = "1.0.0";
    values.commit = "abc";
    values.productName = "Nakama";
    const auto texts = support::UserReportingScript::ComposeTexts(values);
    // Every value stands between two equal markers, and the product name becomes part of the id
    // markers. Version and commit follow each other with no comma, which gives the six slashes in
    // a row.
    EXPECT_EQ(texts.summary,
              "///Summary///msg\nLevel: 3.///Summary///, ///Email///a@b.com///Email///, ///Nakama UserID///U1///Nakama "
              "UserID///, ///Nakama DeviceID///DG///Nakama DeviceID///, ///Platform///LinuxPlayer///Platform///, "
              "///Version///1.0.0///Version//////Commit///abc///Commit///");
    // Here the two ids end in ///End/// instead of repeating their marker, and platform, version
    // and commit are left out.
    EXPECT_EQ(texts.description,
              "///Summary///msg. ///Email///a@b.com, ///Nakama UserID///U1///End///, ///Nakama "
              "DeviceID///DG///End///");
}

TEST_F(ContactUs, CreatingLogsAsksForTheFormAndZipsExactlyTheLogFiles) {
    platform::LogCapture log;
    std::vector<std::string> asked;
    const auto heard = composer->OnCreateUserReport.connect([&](const std::string& name) { asked.push_back(name); });
    composer->CreateUserReport();
    // The first call is still unanswered, so this one only logs its flag as True. It asks for no
    // second form and sends no second request.
    composer->CreateUserReport();
    EXPECT_EQ(log.countAny("isCreatingUserReport : False"), 1u);
    EXPECT_EQ(log.countAny("isCreatingUserReport : True"), 1u);
    EXPECT_EQ(asked, (std::vector<std::string>{"Popup_ContactUs"}));
    EXPECT_EQ(client->creates.size(), 1u);

    // With no metadata the platform falls back to "Unknown" and the version to "0.0", joined by a
    // dot into "Unknown.0.0".
    client->AnswerCreate({});
    ASSERT_TRUE(composer->CurrentUserReport);
    EXPECT_FALSE(composer->isCreatingUserReport);
    // The session logger has to be running again once the zip is made, or the rest of the session
    // would go unrecorded.
    EXPECT_TRUE(logger->enabled());
    const auto& report = *composer->CurrentUserReport;
    EXPECT_EQ(report.dimensions,
              (std::vector<std::pair<std::string, std::string>>{{"Platform.Version", "Unknown.0.0"}}));
    ASSERT_EQ(report.attachments.size(), 1u);
    EXPECT_EQ(report.attachments[0].fileName, "logs.zip");
    EXPECT_EQ(report.attachments[0].contentType, "application/zip");
    // Comparing the whole map catches a missing log, an extra file such as notes.txt and a cut-off
    // 9000-byte entry at once.
    EXPECT_EQ(ZipEntries(report.attachments[0].bytes),
              (std::map<std::string, std::string>{{"1.log", "first session\n"}, {"2.log", std::string(9000, 'x')}}));
    Settle();
    EXPECT_EQ(stack.Names(), "Popup_ContactUs");
}

TEST_F(ContactUs, AZipThatFailsStillRestartsTheSessionLogger) {
    // With the folder gone there is nothing to zip. The report must still be created and the
    // logger switched on again.
    std::filesystem::remove_all(logs);
    composer->CreateUserReport();
    client->AnswerCreate({{"Platform", "LinuxPlayer"}, {"Version", "1.0.0"}});
    EXPECT_TRUE(logger->enabled());
    ASSERT_TRUE(composer->CurrentUserReport);
    EXPECT_EQ(composer->CurrentUserReport->dimensions[0].second, "LinuxPlayer.1.0.0");
}

TEST_F(ContactUs, TwoQuickSubmitsSendOneReportAndSuccessWalksThePopups) {
    Prepare();
    composer->EmailString = "a@b.com";
    composer->DescriptionString = "Help";
    composer->SubmitUserReport();
    composer->SubmitUserReport();
    EXPECT_EQ(client->sends.size(), 1u);
    // The text is cleared at the moment of sending, not when the answer comes, so it is already
    // empty while the report is on its way.
    EXPECT_EQ(composer->DescriptionString, "");
    Settle();
    EXPECT_EQ(stack.Names(), "Screen_ContactUsSubmiting");

    // The scripted send reports half its progress before it succeeds, so the zero checked below
    // shows that the progress is reset and not merely untouched.
    client->AnswerSend(true, 0.5f);
    EXPECT_FALSE(composer->IsSubmitting());
    EXPECT_EQ(composer->UploadProgress, 0.0f);
    Settle();
    EXPECT_EQ(stack.Names(), "Popup_ContactUsSuccess");
    EXPECT_TRUE(composer->CurrentUserReport) << "kept until the success button";
}

TEST_F(ContactUs, TheReportCarriesTheDeviceIdOnlyAsItsDigestAndNoLogLineHasIt) {
    // The capture begins before the report is made, so lines logged while creating it are searched
    // too, not only those of the submit.
    platform::LogCapture log;
    Prepare();
    composer->EmailString = "a@b.com";
    composer->DescriptionString = "Help";
    composer->SubmitUserReport();
    ASSERT_EQ(client->sends.size(), 1u);
    const auto& report = *client->sends[0].report;
    const std::string digest = support::UserReportingScript::DeviceDigest("device-secret-42");
    // A SHA-256 digest has 32 bytes, written as 64 hex characters.
    EXPECT_EQ(digest.size(), 64u);
    EXPECT_NE(report.summary.find("DeviceID///" + digest + "///"), std::string::npos);
    ASSERT_EQ(report.fields.size(), 1u);
    EXPECT_EQ(report.fields[0].first, "Description");
    EXPECT_NE(report.fields[0].second.find(digest + "///End///"), std::string::npos);
    EXPECT_EQ(report.summary.find("device-secret-42"), std::string::npos);
    EXPECT_EQ(report.fields[0].second.find("device-secret-42"), std::string::npos);
    EXPECT_NE(report.summary.find("UserID///user-7///"), std::string::npos);
    EXPECT_EQ(log.countAny("device-secret-42"), 0u);
}

TEST_F(ContactUs, AnUnreadableUserIdIsLoggedAndSentEmpty) {
    account->userId.clear();
    platform::LogCapture log;
    Prepare();
    // Neither address nor message was set, and the report still goes out: the check of the address
    // sits in the form, not in the composer.
    composer->SubmitUserReport();
    EXPECT_EQ(log.count(platform::LogLevel::Error, "the server user id cannot be read"), 1u);
    ASSERT_EQ(client->sends.size(), 1u);
    // With an empty id the slashes closing the UserID marker meet those opening End, hence six in
    // a row.
    EXPECT_NE(client->sends[0].report->fields[0].second.find(" UserID//////End///"), std::string::npos);
}

TEST_F(ContactUs, AFailedSendShowsTheFailureDropsTheReportKeepsTheAddressAndClearsTheErrorLater) {
    Prepare();
    composer->EmailString = "a@b.com";
    composer->DescriptionString = "Help";
    composer->SubmitUserReport();
    Settle();
    client->AnswerSend(false);
    Settle();
    EXPECT_EQ(stack.Names(), "Popup_ContactUsUnsuccess");
    // A failure drops the report at once, whereas a success keeps it until the button is pressed.
    // The address stays for another try, but the message was already cleared by the submit.
    EXPECT_FALSE(composer->CurrentUserReport);
    EXPECT_EQ(composer->EmailString, "a@b.com");
    EXPECT_EQ(composer->DescriptionString, "");
    EXPECT_TRUE(composer->isShowingError);
    // The two waits bracket the error's lifetime: it is still showing after 9.5 seconds and gone
    // one second later.
    stack.ui.Seconds(9.5f);
    EXPECT_TRUE(composer->isShowingError);
    stack.ui.Seconds(1.0f);
    EXPECT_FALSE(composer->isShowingError);
}

TEST_F(ContactUs, ASendThatFailsBeforeTheWaitingScreenIsInStillEndsAtTheFailurePopup) {
    Prepare();
    composer->SubmitUserReport();
    // Answered with no step after the submit, so the failure arrives while the waiting screen is
    // still on its way. The popup names are compared exactly, so a waiting screen left behind
    // would fail the test.
    client->AnswerSend(false);
    Settle();
    EXPECT_EQ(stack.Names(), "Popup_ContactUsUnsuccess");
}

TEST_F(ContactUs, TheComposerPingsAtStartAndAfterSuccessTheNextFormBuildsAFreshReport) {
    ASSERT_EQ(client->pings.size(), 1u);
    // The body is a JSON string, so its quotes are sent too: four letters and two quotes make six
    // bytes.
    EXPECT_EQ(client->pings[0].first, "\"Ping\"");
    EXPECT_EQ(client->pings[0].first.size(), 6u);
    EXPECT_EQ(client->pings[0].second, "application/json");

    Prepare();
    // Kept so that the report made after the success can be told apart from this one.
    const auto first = composer->CurrentUserReport;
    composer->SubmitUserReport();
    Settle();
    client->AnswerSend(true);
    Settle();
    platform::GameObject& done = stack.ui.Rect("Done");
    done.addComponent<platform::Button>();
    auto& button = done.addComponent<support::ContactUsSuccessButtonListener>();
    button.Construct(stack.manager, Shared());
    stack.ui.Step();
    done.getComponent<platform::Button>()->onClick.Invoke();
    Settle();
    // The click does both things: it closes the success popup and drops the report that was kept
    // until now.
    EXPECT_EQ(stack.Names(), "");
    EXPECT_FALSE(composer->CurrentUserReport);

    // Written between the two reports. Finding it in the second zip proves that the logs are
    // packed anew and the first attachment is not reused.
    std::ofstream(logs / "3.log") << "third session\n";
    Prepare();
    ASSERT_TRUE(composer->CurrentUserReport);
    EXPECT_NE(composer->CurrentUserReport, first);
    EXPECT_EQ(ZipEntries(composer->CurrentUserReport->attachments[0].bytes).count("3.log"), 1u);
}

}  // namespace

}  // namespace velmora_test
