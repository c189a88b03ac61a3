// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer that prints nothing but remembers, page by page, every text drawn on it, where
// and in which shape, and its orientation, so tests can see what a print would put on paper.
#include "tests/render/textrecorder.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <vector>

namespace quillon {

// Implements both engine interfaces in one object so RecordingPrinter can give the same instance
// to setEngines for painting and for printing. The page layout is the only state both sides read,
// so an orientation set through the printer changes the metrics that painting sees.
class RecordingEngine : public QPaintEngine, public QPrintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Starts with one empty page so text drawn before any newPage lands on page one. drawTextItem
    // appends to the back entries and newPage pushes a new one onto both lists, which keeps pages
    // and drawn the same length.
    std::vector<QStringList> pages{QStringList()};
    std::vector<std::vector<DrawnText>> drawn{{}};  // the same texts with their placing
    // A4 with 10 mm margins on every side. PPK_Orientation only turns this layout, while
    // PPK_QPageLayout replaces it whole.
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter};
    QPrinter::PrinterState state = QPrinter::Idle;
    // Reported for every DPI metric and used to turn the layout's paint rect into pixels.
    int resolution = 150;

    // QPaintEngine
    bool begin(QPaintDevice*) override
    {
        state = QPrinter::Active;
        return true;
    }
    bool end() override
    {
        state = QPrinter::Idle;
        return true;
    }
    // Everything but text is dropped here, so only text reaches the recording.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // Both records go to the last page, so text drawn after a newPage call belongs to the new
        // page.
        pages.back() << item.text();
        // Takes the painter's state at the moment of drawing, so each record carries the transform
        // and font then in force.
        drawn.back().push_back(DrawnText::from(*QPaintEngine::state, at, item));
    }
    QPaintEngine::Type type() const override { return QPaintEngine::User; }

    // QPrintEngine
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        // Other keys are ignored, so resolution and full-page mode stay at their fixed values
        // whatever the printer sets.
        if (key == PPK_Orientation)
            layout.setOrientation(static_cast<QPageLayout::Orientation>(value.toInt()));
        else if (key == PPK_QPageLayout)
            layout = value.value<QPageLayout>();
    }
    // Answers from the fields alone. PPK_FullPage is always false, so the printer keeps the
    // margins, and any other key gets an empty QVariant.
    QVariant property(PrintEnginePropertyKey key) const override
    {
        switch (key) {
        case PPK_QPageLayout:
            return QVariant::fromValue(layout);
        case PPK_Orientation:
            return layout.orientation();
        case PPK_Resolution:
            return resolution;
        case PPK_FullPage:
            return false;
        default:
            return QVariant();
        }
    }
    bool newPage() override
    {
        pages.emplace_back();
        drawn.emplace_back();
        return true;
    }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric m) const override
    {
        // Pixel sizes come from the margin-reduced rect; A4 portrait is 210 mm less 20 mm of
        // margins, 190 mm, about 7.48 inches, so about 1122 pixels wide at 150 dpi.
        const QRect paint = layout.paintRectPixels(resolution);
        switch (m) {
        case QPaintDevice::PdmWidth:
            return paint.width();
        case QPaintDevice::PdmHeight:
            return paint.height();
        case QPaintDevice::PdmWidthMM:
            // The same margin-reduced rect in millimetres, rounded: 190 by 277 in portrait.
            return qRound(layout.paintRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM:
            return qRound(layout.paintRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return resolution;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        // Any metric not handled above reads as 0.
        return 0;
    }
    QPrinter::PrinterState printerState() const override { return state; }
};

class RecordingPrinter : public QPrinter {
public:
    // The orientation is set on the engine's layout before setEngines, so the printer reads it
    // from its first query on.
    explicit RecordingPrinter(QPageLayout::Orientation start = QPageLayout::Portrait)
    {
        engine.layout.setOrientation(start);
        setEngines(&engine, &engine);
    }
    // The printer owns its engine; tests read the recorded pages and texts through this member.
    RecordingEngine engine;
};

}  // namespace quillon
