// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One 24-bit image buffer as the JPEG writer takes it: blue, green, red bytes, rows stored
// bottom row first, each row padded to a multiple of four bytes.
#include <QImage>

#include <cstdint>
#include <memory>

namespace quillon {

class JpegBuffer {
public:
    JpegBuffer() = default;
    ~JpegBuffer() { clear(); }
    JpegBuffer(const JpegBuffer&) = delete;
    JpegBuffer& operator=(const JpegBuffer&) = delete;

    // Releases any earlier bitmap and makes a black one of the size; false, holding
    // nothing, when the size is empty or the memory cannot be had.
    bool create(int width, int height);
    // A buffer of the picture's size holding the picture pixel for pixel.
    bool createFromPicture(const QImage& picture);
    // Copies the source's rectangle at (left, top) into the buffer at (0, 0); a negative
    // width or height means the buffer's own. Only plain copying is ever needed.
    bool copyFrom(const QImage& source, int left = 0, int top = 0, int width = -1, int height = -1);
    void clear();

    int width() const { return m_width; }
    int height() const { return m_height; }
    // 3 * Width rounded up to a multiple of 4.
    int bytesPerRow() const { return m_stride; }
    // The bottom row; the top row is bytesPerRow * (Height - 1) further on.
    const std::uint8_t* bottomRow() const { return m_bits.get(); }

private:
    std::unique_ptr<std::uint8_t[]> m_bits;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
};

}  // namespace quillon
