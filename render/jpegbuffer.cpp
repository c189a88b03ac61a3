// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/jpegbuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace quillon {

bool JpegBuffer::create(int width, int height)
{
    clear();
    if (width <= 0 || height <= 0)
        return false;
    // Computed in long long so that 3 * width cannot overflow; a width of 5 gives 15 bytes, padded
    // to 16.
    const long long stride = (3LL * width + 3) / 4 * 4;
    // The stride must fit in an int and the whole buffer in half the largest ptrdiff_t.
    if (stride > std::numeric_limits<int>::max() || stride * height > std::numeric_limits<std::ptrdiff_t>::max() / 2)
        return false;
    const auto bytes = static_cast<size_t>(stride * height);
    // With nothrow, a failed allocation leaves m_bits null and returns false instead of throwing.
    m_bits.reset(new (std::nothrow) std::uint8_t[bytes]);
    if (!m_bits)
        return false;
    // All zero bytes make the buffer black.
    std::memset(m_bits.get(), 0, bytes);
    m_width = width;
    m_height = height;
    m_stride = static_cast<int>(stride);
    return true;
}

bool JpegBuffer::createFromPicture(const QImage& picture)
{
    // The copy runs only when create succeeded.
    return create(picture.width(), picture.height()) && copyFrom(picture);
}

bool JpegBuffer::copyFrom(const QImage& source, int left, int top, int width, int height)
{
    if (!m_bits || source.isNull())
        return false;
    if (width < 0)
        width = m_width;
    if (height < 0)
        height = m_height;
    // What lies inside both the source and the buffer.
    const QRect from = QRect(left, top, width, height).intersected(source.rect());
    // The overlap is also cut to what fits after the offset; a left of -3 with a width of 10 gives
    // a from rectangle starting at 0 with width 7, and dx is 3.
    const int w = std::min(from.width(), m_width - (from.left() - left));
    const int h = std::min(from.height(), m_height - (from.top() - top));
    if (w <= 0 || h <= 0)
        return true;
    // Read as 32-bit pixels straight from the picture's rows; other formats are converted once.
    const bool direct = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
    // ARGB32 is read as it is; only its red, green and blue are taken, and alpha is dropped.
    const QImage rgb = direct ? source : source.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return false;
    const int dx = from.left() - left;
    const int dy = from.top() - top;
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(from.top() + y)) + from.left();
        // Row y of the picture is row Height - 1 - y of the buffer, counted from the bottom.
        std::uint8_t* out = m_bits.get() +
            static_cast<size_t>(m_height - 1 - (dy + y)) * static_cast<size_t>(m_stride) + 3 * static_cast<size_t>(dx);
        for (int x = 0; x < w; ++x, out += 3) {
            out[0] = static_cast<std::uint8_t>(qBlue(in[x]));
            out[1] = static_cast<std::uint8_t>(qGreen(in[x]));
            out[2] = static_cast<std::uint8_t>(qRed(in[x]));
        }
    }
    return true;
}

void JpegBuffer::clear()
{
    m_bits.reset();
    // A cleared buffer has zero size and a null bottomRow, which saveJpeg refuses.
    m_width = m_height = m_stride = 0;
}

}  // namespace quillon
