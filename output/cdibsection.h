#pragma once
// One 24-bit image buffer as the JPEG writer takes it: blue, green, red bytes, rows stored
// bottom row first, each row padded to a multiple of four bytes.
#include <QImage>

#include <cstdint>
#include <memory>

namespace quillon {

class cDIBSection {
public:
    cDIBSection() = default;
    ~cDIBSection() { ClearUp(); }
    cDIBSection(const cDIBSection&) = delete;
    cDIBSection& operator=(const cDIBSection&) = delete;

    // Releases any earlier bitmap and makes a black one of the size; false, holding
    // nothing, when the size is empty or the memory cannot be had.
    bool Create(int width, int height);
    // A buffer of the picture's size holding the picture pixel for pixel.
    bool CreateFromPicture(const QImage& picture);
    // Copies the source's rectangle at (left, top) into the buffer at (0, 0); a negative
    // width or height means the buffer's own. Only plain copying is ever needed.
    bool LoadPictureBlt(const QImage& source, int left = 0, int top = 0, int width = -1, int height = -1);
    void ClearUp();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // 3 * Width rounded up to a multiple of 4.
    int BytesPerScanLine() const { return m_stride; }
    // The bottom row; the top row is BytesPerScanLine * (Height - 1) further on.
    const std::uint8_t* DIBSectionBitsPtr() const { return m_bits.get(); }

private:
    std::unique_ptr<std::uint8_t[]> m_bits;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
};

}  // namespace quillon
