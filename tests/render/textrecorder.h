// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts as a paint engine receives them: what was drawn, where, and under which transform,
// so a test can tell whether a text landed whole, how large, and in which shape.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QTransform>

#include <cmath>
#include <vector>

namespace quillon {

// A text without the marks of direction a cut name carries: they draw nothing.
inline QString withoutDirectionMarks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[\u202A-\u202E\u200E\u200F]")));
    return text;
}

struct DrawnText {
    QString text;
    QTransform transform;  // painter coordinates to the device
    QPointF baseline;  // where the baseline starts, painter coordinates
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    qreal emPixels = 0;  // the font's size in painter pixels (96 per inch)

    static DrawnText from(const QPaintEngineState& state, const QPointF& at, const QTextItem& item)
    {
        const QFont& f = item.font();
        const qreal em = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
        return {item.text(), state.transform(), at, item.width(), item.ascent(), item.descent(), em};
    }
    // The font's size as it lands on the device.
    double deviceEm() const { return emPixels * scaleY(); }
    QString shown() const { return withoutDirectionMarks(text); }
    // The text's box on the device.
    QRectF deviceRect() const
    {
        return transform.mapRect(QRectF(baseline.x(), baseline.y() - ascent, width, ascent + descent));
    }
    double scaleX() const { return std::hypot(transform.m11(), transform.m12()); }
    double scaleY() const { return std::hypot(transform.m21(), transform.m22()); }
    // Width over height as it lands: the shape of the letters.
    double aspect() const { return width * scaleX() / ((ascent + descent) * scaleY()); }
};

// Draws nothing, keeps every text.
class TextRecordingEngine : public QPaintEngine {
public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<DrawnText> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        texts.push_back(DrawnText::from(*state, at, item));
    }
    QPaintEngine::Type type() const override { return QPaintEngine::User; }
};

// A surface of a given size at 96 dots per inch, like a picture, that records its texts.
class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize size) : m_size(size) {}

    const std::vector<DrawnText>& texts() const { return m_engine.texts; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return qRound(m_size.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / 96);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable TextRecordingEngine m_engine;
};

}  // namespace quillon
