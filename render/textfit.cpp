// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/textfit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quillon {
namespace {

// Sizes go down in steps of a twentieth: texts of about the same length share a size, and
// the glyph caches stay few however many names a chart holds.
constexpr double kScaleStep = 20.0;

double stepDown(double scale)
{
    const double stepped = std::floor(scale * kScaleStep) / kScaleStep;
    return stepped > 0.0 ? stepped : scale;
}

}  // namespace

FittedText fitText(const QString& text, double width, const QFontMetricsF& metrics, TextFit fit)
{
    if (text.isEmpty())
        return {};
    if (!(width > 0.0))
        return {};  // a field with no room shows nothing rather than spilling over its neighbours
    const double full = metrics.horizontalAdvance(text);
    if (full <= width)
        return {text, 1.0};
    if (fit == TextFit::Cut)
        return {metrics.elidedText(text, Qt::ElideRight, width), 1.0};
    const double needed = width / full;
    if (needed >= kMinTextScale || fit == TextFit::Shrink)
        return {text, std::max(stepDown(needed), fit == TextFit::Elide ? kMinTextScale : 0.0)};
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width / kMinTextScale);
    // A mark of the name's direction after the ellipsis keeps it at the end the name is read
    // to whatever direction the line around it takes (a widget's, an SVG viewer's); a mark,
    // unlike an embedding, stays in the text a picture file keeps.
    return {elided + QChar(text.isRightToLeft() ? 0x200F : 0x200E), kMinTextScale};
}

void drawFittedText(QPainter& painter, const QFontMetricsF& metrics, const QRectF& rect, int alignment,
                    const QString& text, TextFit fit)
{
    const int flags = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    const FittedText fitted = fitText(text, rect.width(), metrics, fit);
    if (fitted.text.isEmpty())
        return;
    if (fitted.scale == 1.0) {
        painter.drawText(rect, flags, fitted.text);
        return;
    }
    // Scaled about the field's centre, so the text keeps its alignment and vertical centre.
    painter.save();
    painter.translate(rect.center());
    painter.scale(fitted.scale, fitted.scale);
    const QSizeF size(rect.width() / fitted.scale, rect.height() / fitted.scale);
    painter.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), flags, fitted.text);
    painter.restore();
}

void drawFittedText(QPainter& painter, const QRectF& rect, int alignment, const QString& text, TextFit fit)
{
    drawFittedText(painter, QFontMetricsF(painter.font(), painter.device()), rect, alignment, text, fit);
}

}  // namespace quillon
