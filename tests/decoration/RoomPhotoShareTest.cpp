// Room photos and the share: the centred square of the camera's render written as a quality-75
// JPEG (rows kept, odd sizes, a wide screen, no renderer, a failed write keeping the old photo),
// the test capture on "k", the share picture as a 512 x 512 RGB PNG handed to the chooser once
// per frame of requests and not again until the focus returns, and the share events.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/photos/CameraToTexture.h"
#include "decoration/photos/NativeShare.h"
#include "decoration/photos/RoomPhoto.h"
#include "decoration/photos/ShareAnalyticsEventHandler.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/CameraCapture.h"
#include "platform/render/ImageDecode.h"
#include "platform/render/ImageEncode.h"
#include "platform/scene/Camera.h"
#include "platform/services/ShareChooser.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

namespace deco = ombrix::decoration;
namespace signals = ombrix::signals;

// Each row of the render is one grey, brighter down the render, so a photo shows which rows it kept.
class PhotoTestCapture final : public platform::ICameraCapture {
public:
    // The camera is ignored and each requested size is recorded, so a test can check both how
    // large a render was and how many were made.
    std::shared_ptr<platform::Texture2D> Render(const platform::Camera&, int width, int height) override {
        sizes.emplace_back(width, height);
        auto texture = std::make_shared<platform::Texture2D>();
        texture->width = width;
        texture->height = height;
        texture->rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* pixel = &texture->rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4u];
                pixel[0] = pixel[1] = pixel[2] = Grey(y, height);
                pixel[3] = 255;
            }
        return texture;
    }
    // The first row is 0 and the last 255. Row 420 of 1920 gives 420 * 255 / 1919 = 55. The height
    // must be above 1, or this divides by zero.
    static uint8_t Grey(int row, int height) { return static_cast<uint8_t>(row * 255 / (height - 1)); }
    std::vector<std::pair<int, int>> sizes;
};

// A file that cannot be opened gives an empty vector and no error, so a test has to check for
// emptiness before it compares contents.
std::vector<uint8_t> PhotoTestBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first value of the first quantisation table (the luminance one).
int FirstLuminanceQuantum(const std::vector<uint8_t>& jpeg) {
    // FF DB starts a table segment. Two length bytes and one byte for precision and table number
    // follow, so the first value is five bytes after the start. Without such a segment the result
    // is -1.
    for (size_t i = 0; i + 5 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDB) return jpeg[i + 5];
    return -1;
}

// One channel is enough, as the render is grey, and the middle column stays clear of the left and
// right edges.
int PhotoTestGrey(const platform::Texture2D& photo, int row) {
    return photo.rgba[static_cast<size_t>(row) * static_cast<size_t>(photo.width) * 4u +
                      static_cast<size_t>(photo.width / 2) * 4u];
}

struct RoomPhotoBed {
    // The camera is looked up through the callback at the time of a photo, not stored here.
    // Console output is off for as long as the bed lives, since several tests provoke errors on
    // purpose.
    RoomPhotoBed() {
        platform::Log::setConsoleEnabled(false);
        camera.Construct([this] { return mainCamera; });
    }
    ~RoomPhotoBed() { platform::Log::setConsoleEnabled(true); }

    TempDataFolder data;
    UiScene ui;
    platform::LogCapture log;
    PhotoTestCapture capture;
    // Declared after `capture`, so the registration ends before the object it points to is
    // destroyed.
    platform::CameraCapture::Scoped scopedCapture{platform::CameraCaptureRecord{&capture}};
    platform::Camera* mainCamera = &ui.scene.createGameObject("MainCamera").addComponent<platform::Camera>();
    deco::CameraToTexture& camera = ui.scene.createGameObject("Photo").addComponent<deco::CameraToTexture>();
};

TEST(RoomPhoto, TheCentredSquareOfTheRenderIsWrittenAsAQuality75Jpeg) {
    struct PhotoCase {
        int width, height, side, top;
    };
    // A tall screen loses rows: (1920 - 1080) / 2 = 420 at the top. The odd sizes give (1921 -
    // 1081) / 2 = 420 as well. The wide screen loses columns instead, so its rows start at 0.
    for (const PhotoCase c :
         {PhotoCase{1080, 1920, 1080, 420}, PhotoCase{1081, 1921, 1081, 420}, PhotoCase{1920, 1080, 1080, 0}}) {
        RoomPhotoBed bed;
        const platform::ScopedScreen screen(platform::ScreenInfo{c.width, c.height});
        bed.camera.GetScreenshotFromCamera("Decoration_3_ScreenShot");
        ASSERT_EQ(bed.capture.sizes, (std::vector<std::pair<int, int>>{{c.width, c.height}}));
        const auto bytes = PhotoTestBytes(platform::files::persistentDataPath() / "Decoration_3_ScreenShot.jpg");
        EXPECT_EQ(FirstLuminanceQuantum(bytes), 8) << "quality 75";
        const auto photo = platform::ImageDecode::Decode(bytes);
        ASSERT_NE(photo, nullptr) << c.width;
        EXPECT_EQ(photo->width, c.side);
        EXPECT_EQ(photo->height, c.side);
        // The first, middle and last rows are enough to notice a crop that is shifted or upside
        // down. For the first case they are rows 420, 960 and 1499 of the render. The tolerance of
        // 6 absorbs the loss of the JPEG.
        for (const int row : {0, c.side / 2, c.side - 1})
            EXPECT_NEAR(PhotoTestGrey(*photo, row), PhotoTestCapture::Grey(c.top + row, c.height), 6)
                << c.width << " x " << c.height << " row " << row;
    }
    platform::Texture2D plain{"", 16, 16, std::vector<uint8_t>(16 * 16 * 4, 128)};
    // Quality 50 uses the standard table unscaled, with 16 as its first value, and quality 75
    // halves it to the 8 expected above. This shows that the check really follows the quality.
    EXPECT_EQ(FirstLuminanceQuantum(platform::ImageEncode::Jpeg(plain, 50)), 16);
}

TEST(RoomPhoto, WithoutARendererOrWhenTheWriteFailsTheEarlierFileStays) {
    RoomPhotoBed bed;
    const auto file = platform::files::persistentDataPath() / "Decoration_2_ScreenShot.jpg";
    {
        // An empty record hides the bed's renderer inside this block only. Once it ends the same
        // call works again, as the next photo shows.
        const platform::CameraCapture::Scoped none{platform::CameraCaptureRecord{}};
        bed.camera.GetScreenshotFromCamera("Decoration_2_ScreenShot");
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(bed.log.countAny("CameraToTexture | No renderer to take the photo with: no photo written."), 1u);

    bed.camera.GetScreenshotFromCamera("Decoration_2_ScreenShot");
    const auto first = PhotoTestBytes(file);
    ASSERT_FALSE(first.empty());
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directory(platform::files::temporaryPathFor(file));
    // The second photo is taken at another screen size, so its bytes would differ from the first
    // if it had been written.
    const platform::ScopedScreen screen(platform::ScreenInfo{640, 960});
    bed.camera.GetScreenshotFromCamera("Decoration_2_ScreenShot");
    EXPECT_EQ(PhotoTestBytes(file), first);
    EXPECT_EQ(bed.log.countAny("not written, the earlier file kept"), 1u);
}

TEST(RoomPhoto, TheTesterWritesTheTestPhotoAtTheEndOfTheFrameTheKeyWentDown) {
    RoomPhotoBed bed;
    platform::ScriptedInput input;
    input.attach(bed.ui.loop);
    const platform::ScopedInput scopedInput(input);
    bed.camera.gameObject().addComponent<deco::CameraToTextureTester>();
    bed.ui.Step(2);
    const auto file = platform::files::persistentDataPath() / "test.jpg";
    input.setKey(platform::KeyCode::K, true);
    // The key goes down before this frame, and the file has to exist as soon as the frame is over.
    bed.ui.Step();
    EXPECT_TRUE(std::filesystem::exists(file));
    // The key is never released, so three more frames would give further renders if the tester
    // looked at the key being held and not at it going down.
    bed.ui.Step(3);
    EXPECT_EQ(bed.capture.sizes.size(), 1u) << "a held key is one capture";
}

struct NativeShareBed : RoomPhotoBed {
    // The signals are declared before Construct receives the bus. The base bed is already complete
    // here, so its main camera can be assigned directly.
    NativeShareBed() {
        bus.DeclareSignal<signals::IShareScreenShoot::OnShareButton>();
        bus.DeclareSignal<signals::IShareScreenShoot::OnShareButtonClick>();
        share._camera = mainCamera;
        share.Construct(&bus, chooser);
    }
    // Fires the two signals of one press in this order, within the same frame. No frame runs in
    // here, so a test can stack several presses before it steps.
    void Click() {
        bus.Fire(signals::IShareScreenShoot::OnShareButton{});
        bus.Fire(signals::IShareScreenShoot::OnShareButtonClick{2, "Room"});
    }
    std::filesystem::path SharePath() const { return platform::files::persistentDataPath() / "VelmoraShare.png"; }

    platform::SignalBus bus;
    std::shared_ptr<platform::services::RecordedShareChooser> chooser =
        std::make_shared<platform::services::RecordedShareChooser>();
    platform::GameObject& shareObject = ui.scene.createGameObject("NativeShare");
    deco::NativeShare& share = shareObject.addComponent<deco::NativeShare>();
};

TEST(NativeShareTest, TwoClicksInAFrameMakeOnePictureAndOneHandOff) {
    NativeShareBed bed;
    bed.Click();
    bed.Click();
    EXPECT_TRUE(bed.capture.sizes.empty()) << "the picture waits for the end of the frame";
    bed.ui.Step();
    ASSERT_EQ(bed.capture.sizes, (std::vector<std::pair<int, int>>{{512, 512}}));
    const auto png = PhotoTestBytes(bed.SharePath());
    // Byte 25 is the last one read below. The sizes are stored with the highest byte first, so 0,
    // 0, 2, 0 gives 2 << 8 = 512.
    ASSERT_GT(png.size(), 26u);
    // The header: 512 x 512, 8 bits, colour type 2 (RGB without alpha).
    EXPECT_EQ((png[16] << 24) | (png[17] << 16) | (png[18] << 8) | png[19], 512);
    EXPECT_EQ((png[20] << 24) | (png[21] << 16) | (png[22] << 8) | png[23], 512);
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
    const std::string text =
        ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText("Description_Share_Scene") +
        " https://velmora.example.com/install";
    ASSERT_EQ(bed.chooser->handOffs().size(), 1u);
    EXPECT_EQ(bed.chooser->handOffs()[0],
              (platform::services::ShareHandOff{bed.SharePath().string(), text, "image/png", "Share via"}));
    // The share stays busy after the hand-off. Only the return of the focus ends it.
    EXPECT_TRUE(bed.share.appProcessing());

    // Until the focus comes back a request starts nothing.
    bed.Click();
    bed.ui.Step(3);
    EXPECT_EQ(bed.capture.sizes.size(), 1u);
    EXPECT_EQ(bed.chooser->handOffs().size(), 1u);
    // The wait notices the returned focus while a frame runs, so a step is needed before the flag
    // is read.
    bed.chooser->ReturnFocus();
    bed.ui.Step();
    EXPECT_FALSE(bed.share.appProcessing());
    bed.Click();
    bed.ui.Step();
    EXPECT_EQ(bed.chooser->handOffs().size(), 2u);
}

TEST(NativeShareTest, AWaitStoppedWithItsObjectLeavesTheShareFreeAndAFailedWriteKeepsThePicture) {
    NativeShareBed bed;
    bed.Click();
    bed.ui.Step();
    ASSERT_TRUE(bed.share.appProcessing());
    const auto first = PhotoTestBytes(bed.SharePath());
    // Switching the object off stops the waiting coroutine, which then cannot clear the flag
    // itself. It has to be cleared at that moment, with no frame in between, or the share would
    // stay blocked after the object is switched on again.
    bed.shareObject.setActive(false);
    EXPECT_FALSE(bed.share.appProcessing());
    bed.shareObject.setActive(true);

    std::filesystem::create_directory(platform::files::temporaryPathFor(bed.SharePath()));
    bed.Click();
    bed.ui.Step();
    // The second render did take place, so the missing hand-off is due to the failed write and not
    // to a request that was ignored.
    EXPECT_EQ(bed.capture.sizes.size(), 2u);
    EXPECT_EQ(bed.chooser->handOffs().size(), 1u) << "no hand-off of a picture that was not written";
    EXPECT_EQ(PhotoTestBytes(bed.SharePath()), first);
    EXPECT_EQ(bed.log.countAny("not written, the earlier file kept"), 1u);
}

TEST(ShareEvents, OpenAndClickSendTheRoomNameKeyTheKindAndTheScreen) {
    platform::SignalBus bus;
    bus.DeclareSignal<signals::IShareScreenShoot::OnShareButtonOpen>();
    bus.DeclareSignal<signals::IShareScreenShoot::OnShareButtonClick>();
    std::vector<deco::AddressableConcept> rooms(3);
    // The names count from 1 while the signals carry positions from 0, so position 2 is
    // Decoration_Name_3. With three rooms, position 3 is just past the end.
    for (size_t i = 0; i < rooms.size(); ++i) rooms[i].ConceptName = "Decoration_Name_" + std::to_string(i + 1);
    auto analytics = std::make_shared<RecordingAnalyticsEvent>();
    deco::ShareAnalyticsEventHandler handler(analytics, bus,
                                             std::make_shared<deco::ConceptReferenceHolder>(std::move(rooms)));
    platform::LogCapture log;
    bus.Fire(signals::IShareScreenShoot::OnShareButtonOpen{2, "Room"});
    bus.Fire(signals::IShareScreenShoot::OnShareButtonClick{1, ""});
    bus.Fire(signals::IShareScreenShoot::OnShareButtonOpen{3, "Room"});
    // Three signals but two events: the position past the end sends nothing and is only logged.
    ASSERT_EQ(analytics->sent().size(), 2u);
    using Texts = RecordingAnalyticsEvent::EventListsData::TextList;
    EXPECT_EQ(analytics->sent()[0].eventName, "share_open");
    EXPECT_EQ(analytics->sent()[0].parameters,
              (Texts{{"item", "Decoration_Name_3"}, {"type", "Room"}, {"ShareScreen", "1"}}));
    EXPECT_EQ(analytics->sent()[1].eventName, "share_click");
    EXPECT_EQ(analytics->sent()[1].parameters,
              (Texts{{"item", "Decoration_Name_2"}, {"type", ""}, {"ShareScreen", "2"}}));
    // The long parameters have to be present but empty, while the double ones have to be absent.
    // The two are different states for the receiver.
    for (const auto& sent : analytics->sent()) {
        ASSERT_TRUE(sent.longParameters);
        EXPECT_TRUE(sent.longParameters->empty());
        EXPECT_FALSE(sent.doubleParameters);
    }
    EXPECT_EQ(log.countAny("No room at catalogue position 3"), 1u);
    handler.Dispose();
    // Position 0 is a valid room, so an unchanged count can only mean that the handler stopped
    // listening after Dispose.
    bus.Fire(signals::IShareScreenShoot::OnShareButtonOpen{0, "Room"});
    EXPECT_EQ(analytics->sent().size(), 2u);
}

}  // namespace
}  // namespace velmora_test
