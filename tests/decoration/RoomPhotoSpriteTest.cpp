// A room photo file becomes a sprite: JPEG and PNG files of the device decode to their size, a
// missing file, bytes of no picture and a cut-off JPEG give none.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <jpeglib.h>
#include <png.h>
#include <string>
#include <vector>

#include "decoration/preview/ImageFileToSprite.h"
#include "tests/decoration/RoomPhotoJpeg.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using ombrix::decoration::ImageFileToSprite;

// Encodes a one-colour picture in memory with libpng's simplified API. The first write gets no
// buffer and just reports the size needed, the second fills a buffer of that size. All pixel bytes
// are 90, alpha included, which is the value the test reads back from rgba[3].
std::vector<uint8_t> PhotoPng(int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image), 90);
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<uint8_t> bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    // The second write sets size to the bytes it really stored, so the vector is trimmed to match.
    bytes.resize(size);
    return bytes;
}

std::string WritePhoto(const TempDataFolder& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    const auto path = (folder.path() / name).string();
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // path reaches the decoder.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(RoomPhotoSprite, PicturesDecodeToTheirSizeAndAnythingElseGivesNone) {
    TempDataFolder folder;
    const auto jpeg = PhotoJpeg(60, 40);
    const auto sprite = ImageFileToSprite::LoadNewSprite(WritePhoto(folder, "Decoration_1_ScreenShot.jpg", jpeg));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->width, 60);
    EXPECT_EQ(sprite->texture->height, 40);
    // Four bytes a pixel although a JPEG carries no alpha: 60 * 40 * 4 = 9600.
    EXPECT_EQ(sprite->texture->rgba.size(), 60u * 40u * 4u);
    EXPECT_EQ(sprite->sprite.size, (platform::Vector2{0.6f, 0.4f})) << "100 pixels per unit";
    EXPECT_EQ(sprite->sprite.pivot, (platform::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->sprite.textureSize, (platform::Vector2{60, 40}));
    EXPECT_EQ(sprite->meshType, ombrix::decoration::SpriteMeshType::Tight);

    const auto png = ImageFileToSprite::LoadTexture(WritePhoto(folder, "share.png", PhotoPng(3, 2)));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width, 3);
    EXPECT_EQ(png->rgba[3], 90);

    EXPECT_EQ(ImageFileToSprite::LoadNewSprite((folder.path() / "Decoration_9_ScreenShot.jpg").string()), nullptr);
    EXPECT_EQ(ImageFileToSprite::LoadNewSprite(WritePhoto(folder, "text.jpg", {'h', 'e', 'l', 'l', 'o'})), nullptr);
    // Half the file keeps the real opening bytes, so unlike the text file this one starts as a
    // JPEG.
    const std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2));
    EXPECT_EQ(ImageFileToSprite::LoadNewSprite(WritePhoto(folder, "cut.jpg", cut)), nullptr);
    auto pngCut = PhotoPng(3, 2);
    // The IEND chunk that ends a PNG takes 12 bytes, so dropping 20 also cuts 8 bytes into the
    // chunk before it.
    pngCut.resize(pngCut.size() - 20);
    EXPECT_EQ(ImageFileToSprite::LoadTexture(WritePhoto(folder, "cut.png", pngCut)), nullptr);
}

}  // namespace
}  // namespace velmora_test
