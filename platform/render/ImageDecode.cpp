/*
 * Recognises a PNG or a JPEG by its leading bytes and unpacks it into tightly packed RGBA rows.
 * Decode picks the path; both paths read the image header first, hold its size against FitsBounds
 * and only then allocate pixels. A fatal libjpeg error leaves by a long jump back into
 * DecodeJpegInto, while libpng's simplified API reports failure by return value. Either way the
 * reason travels up to Decode as a string.
 */
#include "platform/render/ImageDecode.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace platform {

namespace {

// Each side is capped at 8192 before the product is formed, so the multiplication cannot overflow.
// The pixel cap then limits large shapes: 8192 by 2048 is exactly 16777216 and passes, 8192 by
// 2049 does not.
bool FitsBounds(long width, long height) {
    return width > 0 && height > 0 && width <= ImageDecode::MaxSide && height <= ImageDecode::MaxSide &&
           static_cast<size_t>(width) * static_cast<size_t>(height) <= ImageDecode::MaxPixels;
}

std::shared_ptr<Texture2D> DecodePng(const std::vector<uint8_t>& bytes, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("the PNG is unreadable: ") + image.message;
        return nullptr;
    }
    if (!FitsBounds(static_cast<long>(image.width), static_cast<long>(image.height))) {
        // A successful begin leaves libpng's read state allocated, and this path never reaches the
        // finish call that would release it.
        png_image_free(&image);
        error = "the PNG is larger than a picture of the game may be";
        return nullptr;
    }
    // The format has to be set before PNG_IMAGE_SIZE, which derives the buffer size from it: at
    // four bytes a pixel, 100 by 50 gives 20000.
    image.format = PNG_FORMAT_RGBA;
    auto texture = std::make_shared<Texture2D>();
    texture->width = static_cast<int>(image.width);
    texture->height = static_cast<int>(image.height);
    texture->rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, texture->rgba.data(), 0, nullptr)) {
        error = std::string("the PNG is damaged: ") + image.message;
        png_image_free(&image);
        return nullptr;
    }
    return texture;
}

// The manager must stay the first member: libjpeg hands the handler only info->err, which is cast
// back to the whole struct.
struct JpegErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegFailed(j_common_ptr info) {
    auto* failure = reinterpret_cast<JpegErrorJump*>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}

// No object with a destructor may live across the jump: the texture's buffer is sized and
// filled through plain pointers set before the first call that can fail.
bool DecodeJpegInto(const std::vector<uint8_t>& bytes, Texture2D& texture, std::string& error) {
    jpeg_decompress_struct info;
    JpegErrorJump failure;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = JpegFailed;
    failure.manager.emit_message = JpegQuiet;
    failure.message[0] = '\0';
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("the JPEG is damaged: ") + failure.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!FitsBounds(static_cast<long>(info.image_width), static_cast<long>(info.image_height))) {
        jpeg_destroy_decompress(&info);
        error = "the JPEG is larger than a picture of the game may be";
        return false;
    }
    // Must fall between jpeg_read_header, which sets a default colour space, and
    // jpeg_start_decompress, which fixes the conversion. The stride below counts on its four bytes
    // a pixel.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    texture.width = static_cast<int>(info.output_width);
    texture.height = static_cast<int>(info.output_height);
    const size_t stride = static_cast<size_t>(texture.width) * 4u;
    texture.rgba.resize(stride * static_cast<size_t>(texture.height));
    uint8_t* const base = texture.rgba.data();
    while (info.output_scanline < info.output_height) {
        // Each read advances output_scanline, which ends the loop. At width 640 the stride is
        // 2560, so row 2 starts at byte 5120.
        JSAMPROW row = base + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // A cut-off or damaged stream only warns and fills the rest with grey: not a picture to show.
    const long warnings = failure.manager.num_warnings;
    jpeg_destroy_decompress(&info);
    if (warnings > 0) {
        error = "the JPEG is cut off or damaged";
        return false;
    }
    return true;
}

}  // namespace

// The size limit comes first, and each signature test checks the length before it touches the
// bytes, so empty input falls through to the last branch. The texture's name stays empty;
// RuntimeTextures::Register ignores it until the caller sets one.
std::shared_ptr<Texture2D> ImageDecode::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    std::string reason;
    std::shared_ptr<Texture2D> texture;
    static constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() > MaxFileBytes) {
        reason = "the image file is larger than a picture of the game may be";
    } else if (bytes.size() >= 8 && std::memcmp(bytes.data(), PngSignature, 8) == 0) {
        texture = DecodePng(bytes, reason);
    } else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        texture = std::make_shared<Texture2D>();
        // A failed decode may already have sized the texture, so it is dropped rather than
        // returned half filled.
        if (!DecodeJpegInto(bytes, *texture, reason)) texture.reset();
    } else {
        reason = "the bytes are neither a PNG nor a JPEG";
    }
    if (!texture && error) *error = reason;
    return texture;
}

}  // namespace platform
