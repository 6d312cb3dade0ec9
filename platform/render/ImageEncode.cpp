/*
 * Turns an RGBA texture into the bytes of a JPEG or PNG file. Both encoders first check that the
 * pixel buffer matches the stated size, then strip alpha into a packed RGB copy and hand that to
 * libjpeg or libpng. An empty result stands for failure, and the reason is written only if the
 * caller passed a string for it.
 */
#include "platform/render/ImageEncode.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <png.h>

namespace platform {

namespace {

// Has to run before ImageEncodeRgbRows, which indexes by width and height without checks of its
// own. A 2 by 2 texture must hold exactly 16 bytes. Unlike decoding, only the sides are capped
// here, not the pixel count.
bool ImageEncodeSizedTexture(const Texture2D& texture, std::string* error) {
    const bool sized =
        texture.width > 0 && texture.height > 0 && texture.width <= ImageDecode::MaxSide &&
        texture.height <= ImageDecode::MaxSide &&
        texture.rgba.size() == static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4u;
    if (!sized && error) *error = "the texture's pixels do not match its size";
    return sized;
}

// Alpha is dropped, not blended, so a transparent pixel keeps its stored colour. Pixel 5 moves
// from bytes 20 to 22 of the source to bytes 15 to 17 of the copy.
std::vector<uint8_t> ImageEncodeRgbRows(const Texture2D& texture) {
    const size_t pixels = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height);
    std::vector<uint8_t> rgb(pixels * 3u);
    for (size_t i = 0; i < pixels; ++i) {
        rgb[i * 3u] = texture.rgba[i * 4u];
        rgb[i * 3u + 1u] = texture.rgba[i * 4u + 1u];
        rgb[i * 3u + 2u] = texture.rgba[i * 4u + 2u];
    }
    return rgb;
}

// libjpeg reports a failure by calling error_exit, which must not return: it jumps back here.
struct EncodeJpegErrors {
    // Must remain the first member, since the exit handler casts the info->err pointer back to the
    // enclosing struct.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void EncodeJpegErrorExit(j_common_ptr info) {
    auto* errors = reinterpret_cast<EncodeJpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    // The message is formatted before the jump because the cleanup at the landing point destroys
    // the compressor it is formatted from.
    std::longjmp(errors->back, 1);
}

// No C++ object with a destructor lives in this frame across the jump.
bool ImageEncodeCompressJpeg(const uint8_t* rgb, int width, int height, int quality, unsigned char** buffer,
                             unsigned long* size, EncodeJpegErrors& errors) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = EncodeJpegErrorExit;
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Defaults depend on the input colour space, so that is set above; they also reset the
    // quantisation tables, so the quality must follow. TRUE keeps the tables within baseline
    // JPEG's 8-bit range.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const size_t stride = static_cast<size_t>(width) * 3u;
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const although compression only reads the row, hence the cast.
        auto* line = const_cast<JSAMPROW>(rgb + static_cast<size_t>(info.next_scanline) * stride);
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::vector<uint8_t> ImageEncode::Jpeg(const Texture2D& texture, int quality, std::string* error) {
    if (!ImageEncodeSizedTexture(texture, error)) return {};
    if (quality < 1 || quality > 100) {
        if (error) *error = "a JPEG quality lies between 1 and 100";
        return {};
    }
    const std::vector<uint8_t> rgb = ImageEncodeRgbRows(texture);
    // Starting from null makes jpeg_mem_dest allocate the output itself with malloc, which is why
    // it is released with free and not delete.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Lives in this frame, not the compressing one, so the message can still be read after that
    // call has returned.
    EncodeJpegErrors errors{};
    const bool done =
        ImageEncodeCompressJpeg(rgb.data(), texture.width, texture.height, quality, &buffer, &size, errors);
    std::vector<uint8_t> bytes;
    if (done && buffer) bytes.assign(buffer, buffer + size);
    std::free(buffer);
    if (!done && error) *error = errors.message;
    return bytes;
}

std::vector<uint8_t> ImageEncode::PngRgb(const Texture2D& texture, std::string* error) {
    if (!ImageEncodeSizedTexture(texture, error)) return {};
    const std::vector<uint8_t> rgb = ImageEncodeRgbRows(texture);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width);
    image.height = static_cast<png_uint_32>(texture.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first pass gets a null buffer and only computes the size needed; the second one writes.
    // A row stride of 0 means tightly packed rows, as ImageEncodeRgbRows makes them.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return {};
    }
    // The second pass stores the count of bytes actually written in size, so the vector is set to
    // that.
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
