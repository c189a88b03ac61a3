// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a drawn text keeps its ellipsis, read from the pixels of a picture.
#include <QImage>
#include <QRect>

#include <algorithm>

namespace quillon {

enum class Side { Left, Right, Neither };

// Which end of the text in a box holds the ellipsis: its three dots sit low on the line,
// where the letters at the other end reach up to their full height.
inline Side ellipsisSide(const QImage& image, QRect box)
{
    box &= image.rect();
    int left = box.right(), right = box.left(), top = box.bottom(), bottom = box.top();
    auto inked = [&](int x, int y) { return qGray(image.pixel(x, y)) > 96; };
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (inked(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right <= left)
        return Side::Neither;
    const int band = std::max(2, (right - left) / 14);
    auto highest = [&](int from, int to) {
        for (int y = top; y <= bottom; ++y)
            for (int x = from; x <= to; ++x)
                if (inked(x, y))
                    return y;
        return bottom;
    };
    const int middle = top + (bottom - top) / 2;
    const bool lowLeft = highest(left, left + band) > middle;
    const bool lowRight = highest(right - band, right) > middle;
    if (lowLeft == lowRight)
        return Side::Neither;
    return lowLeft ? Side::Left : Side::Right;
}

}  // namespace quillon
