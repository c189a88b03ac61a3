// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a text longer than its field is drawn: in a smaller size of the same font, and only
// past a limit with an ellipsis. The screen, the paper, the picture and the editable fields
// all draw by this one rule.
#include <QString>

class QFontMetricsF;
class QPainter;
class QRectF;

namespace quillon {

// How far a text may shrink before a name gives way to an ellipsis: smaller than this a name
// is no longer read at a glance.
inline constexpr double kMinTextScale = 0.85;

enum class TextFit {
    Elide,  // names and titles: smaller down to kMinTextScale, then cut with "…"
    // money, numbers, places and captions: smaller as far as needed, never cut; the layout
    // gives them the room to stay at kMinTextScale or more
    Shrink,
    Cut,  // at full size, cut with "…" at once
};

struct FittedText {
    // The whole text, or its start with "…" at the end it is read to (the right of a
    // left-to-right text, the left of a right-to-left one) and a mark of the text's direction.
    QString text;
    double scale = 1.0;  // of the font size
};

// Fits `text`, measured with `metrics` at the full size, into `width` (same units).
FittedText fitText(const QString& text, double width, const QFontMetricsF& metrics, TextFit fit);

// Draws `text` on one line in `rect` at the painter's font, fitted by `fit`; `alignment`
// is horizontal, the text is centred vertically.
void drawFittedText(QPainter& painter, const QRectF& rect, int alignment, const QString& text, TextFit fit);
void drawFittedText(QPainter& painter, const QFontMetricsF& metrics, const QRectF& rect, int alignment,
                    const QString& text, TextFit fit);

}  // namespace quillon
