/*
 * Encodes a single-coloured picture with libjpeg straight into memory and returns the bytes, so a
 * test gets a real JPEG without a file.
 */
#pragma once
// A room photo as the camera writes it: a JPEG of one colour (a light grey unless told) at
// quality 75.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace velmora_test {

inline std::vector<uint8_t> PhotoJpeg(int width, int height, uint8_t red = 200, uint8_t green = 200,
                                      uint8_t blue = 200) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // Has to be set before jpeg_create_compress, which can already report errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that comes first, and they would overwrite a
    // quality set earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    for (size_t x = 0; x + 2 < row.size(); x += 3) {
        row[x] = red;
        row[x + 1] = green;
        row[x + 2] = blue;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocates this buffer with malloc and leaves freeing it to the caller, so the
    // bytes are copied out first.
    std::free(buffer);
    return bytes;
}

}  // namespace velmora_test
