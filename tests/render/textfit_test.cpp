// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/chartpainter.h"
#include "render/textfit.h"
#include "tests/render/textrecorder.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

// Builds the chart font from a default ChartFont against a 1×1 image, so the metrics are those of
// a raster picture rather than a screen.
QFont templateFont()
{
    QImage probe(1, 1, QImage::Format_RGB32);
    return chartFont(ChartFont{}, &probe);
}

constexpr char16_t kEllipsis = u'\u2026';

}  // namespace

TEST(FitText, ShrinksDownToTheLimitThenElidesNamesButNeverMoney)
{
    const QFontMetricsF metrics(templateFont());
    // In each case, room sets the field width as field = full width × room, and whole says whether
    // the text must come back uncut.
    struct Case {
        const char* what;
        const char* text;
        double room;  // field width as a share of the text's full width
        TextFit fit;
        bool whole;
    } cases[] = {
        {"fits with room to spare", "Ann Baker", 1.5, TextFit::Elide, true},
        {"fits exactly", "Ann Baker", 1.0, TextFit::Elide, true},
        {"a little long", "Maximilian Alexander", 0.9, TextFit::Elide, true},
        {"long, just inside the limit", "Maximilian Alexander von Hohenbe", 0.87, TextFit::Elide, true},
        {"a name just too long for the limit", "Maximilian Alexander von Hohenbe", 0.8, TextFit::Elide, false},
        {"a name far too long for the limit", "Maximilian Alexander von Hohenbe", 0.45, TextFit::Elide, false},
        {"money a little long", "$1,234.56", 0.8, TextFit::Shrink, true},
        {"money far too long", "$1,234.56", 0.3, TextFit::Shrink, true},
        {"a place far too long", "17th - 32nd", 0.1, TextFit::Shrink, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromUtf8(c.text);
        const double full = metrics.horizontalAdvance(text);
        const double width = full * c.room;
        const FittedText fitted = fitText(text, width, metrics, c.fit);
        // The drawn width is the advance of the fitted text times its scale, which must stay
        // within the field; 1e-6 allows for floating-point rounding.
        EXPECT_LE(metrics.horizontalAdvance(fitted.text) * fitted.scale, width + 1e-6) << "drawn inside the field";
        EXPECT_LE(fitted.scale, 1.0);
        if (c.whole) {
            EXPECT_EQ(fitted.text, text);
            // A kept text may shrink at most one 0.05 step below the share it needs: with room 0.9
            // the scale must exceed 0.85.
            EXPECT_GT(fitted.scale, std::min(c.room, 1.0) - 0.05 - 1e-9)
                << "no smaller than a step below what the field needs";
        } else {
            // A name is cut only once shrinking has reached the smallest scale exactly.
            EXPECT_EQ(fitted.scale, kMinTextScale) << "elided only at the smallest size";
            // Direction marks are removed first so the check sees the ellipsis as the last visible
            // character.
            const QString cut = withoutDirectionMarks(fitted.text);
            ASSERT_FALSE(cut.isEmpty());
            EXPECT_EQ(cut.back(), QChar(kEllipsis));
            // Without its ellipsis, the cut text must be a prefix of the original.
            EXPECT_TRUE(text.startsWith(cut.chopped(1))) << fitted.text.toStdString();
            // At the smallest scale the field holds about room / kMinTextScale of the full width,
            // so about that share of the characters should remain; the 4 characters of slack allow
            // for uneven letter widths and the ellipsis itself.
            EXPECT_GT(static_cast<double>(cut.size()), static_cast<double>(text.size()) * c.room / kMinTextScale - 4)
                << "as much of the name as the limit allows";
        }
        // Only Elide is held at or above the smallest scale; Shrink cases such as the place at
        // room 0.1 may go below it.
        if (c.fit == TextFit::Elide) {
            EXPECT_GE(fitted.scale, kMinTextScale);
        }
        if (c.room >= 1.0) {
            EXPECT_EQ(fitted.scale, 1.0) << "a text that fits is left alone";
        }
    }
}

// Where the characters [from, from + length) of a text stand on one line laid out in a
// paragraph of the given direction, as a widget (left to right) or a right-to-left line would.
QRectF placeOf(const QString& text, int from, int length, Qt::LayoutDirection paragraph)
{
    // Lays the text out as one line with no width limit, then joins the bounding boxes of the
    // glyph runs for the chosen characters; the result is empty if they produce no glyphs.
    QTextLayout layout(text, templateFont());
    QTextOption option;
    option.setTextDirection(paragraph);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QRectF r;
    for (const QGlyphRun& run : line.glyphRuns(from, length))
        r |= run.boundingRect();
    return r;
}

TEST(FitText, TheEllipsisStandsAtTheEndTheNameIsReadTo)
{
    const QFontMetricsF metrics(templateFont());
    struct Case {
        const char* what;
        const char* name;
        bool rightToLeft;
    } cases[] = {
        {"a Latin name", "Maximilian Alexander von Hohenberg-Sattler", false},
        {"a Hebrew name", "שמואל בן דוד אברהם כהן-לוי מירושלים עיר הקודש", true},
        {"an Arabic name", "عبد الرحمن بن محمد بن عبد الله الأنصاري القرطبي", true},
    };
    for (const Case& c : cases) {
        for (Qt::LayoutDirection paragraph : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(std::string(c.what) +
                         (paragraph == Qt::LeftToRight ? " in a left-to-right line" : " in a right-to-left line"));
            const QString name = QString::fromUtf8(c.name);
            // Halving the width forces a cut in every case, so an ellipsis must appear after at
            // least one character.
            const FittedText fitted = fitText(name, metrics.horizontalAdvance(name) * 0.5, metrics, TextFit::Elide);
            const int dots = static_cast<int>(fitted.text.indexOf(QChar(kEllipsis)));
            ASSERT_GT(dots, 0) << "cut";
            const QRectF ellipsis = placeOf(fitted.text, dots, 1, paragraph);
            const QRectF rest = placeOf(fitted.text, 0, dots, paragraph);
            ASSERT_FALSE(ellipsis.isEmpty());
            // Each name is checked in both paragraph directions: a right-to-left name must end in
            // an ellipsis at its left, and a Latin name at its right, within half a pixel.
            if (c.rightToLeft)
                EXPECT_LE(ellipsis.right(), rest.left() + 0.5) << "left of the name";
            else
                EXPECT_GE(ellipsis.left(), rest.right() - 0.5) << "right of the name";
        }
    }
}

// Cut keeps the font's size, for a display read from afar: a long name loses its end at once.
TEST(FitText, CutKeepsTheSizeAndCutsAtOnce)
{
    const QFontMetricsF metrics(templateFont());
    const struct {
        const char* text;
        double room;
        bool whole;
    } cases[] = {{"Ann Baker", 1.0, true}, {"Maximilian Alexander", 0.9, false}, {"Maximilian Alexander", 0.5, false}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const double width = metrics.horizontalAdvance(text) * c.room;
        const FittedText fitted = fitText(text, width, metrics, TextFit::Cut);
        // Cut never scales, so the plain advance of the result must fit the field.
        EXPECT_EQ(fitted.scale, 1.0) << c.text << " " << c.room;
        EXPECT_LE(metrics.horizontalAdvance(fitted.text), width + 1e-6) << c.text << " " << c.room;
        if (c.whole) {
            EXPECT_EQ(fitted.text, text);
        } else {
            ASSERT_FALSE(fitted.text.isEmpty());
            EXPECT_EQ(fitted.text.back(), QChar(kEllipsis));
            EXPECT_TRUE(text.startsWith(fitted.text.chopped(1))) << fitted.text.toStdString();
        }
    }
}

TEST(FitText, EmptyTextsAndFieldsWithoutRoomDrawNothing)
{
    const QFontMetricsF metrics(templateFont());
    // Empty text, a zero width and a negative width must all give empty text, for Elide and Shrink
    // alike.
    for (TextFit fit : {TextFit::Elide, TextFit::Shrink}) {
        EXPECT_TRUE(fitText(QString(), 100, metrics, fit).text.isEmpty());
        EXPECT_TRUE(fitText(QStringLiteral("$5.00"), 0, metrics, fit).text.isEmpty());
        EXPECT_TRUE(fitText(QStringLiteral("$5.00"), -3, metrics, fit).text.isEmpty());
    }
}

TEST(DrawFittedText, LandsInsideItsFieldAtEachAlignmentInTheFontsOwnShape)
{
    const QString text = QStringLiteral("Maximilian Alexander");
    // The field starts on a half pixel and is narrower than the text, so Elide shrinks it rather
    // than cutting it, which the whole-text and scale checks below rely on.
    const QRectF field(40.5, 20, 88, 11);  // a little narrower than the text
    for (int align : {int(Qt::AlignLeft), int(Qt::AlignHCenter), int(Qt::AlignRight)}) {
        SCOPED_TRACE(align);
        TextRecordingDevice device(QSize(200, 60));
        QPainter p(&device);
        p.setFont(templateFont());
        const double full = QFontMetricsF(p.font(), &device).horizontalAdvance(text);
        drawFittedText(p, field, align, text, TextFit::Elide);
        p.end();
        ASSERT_EQ(device.texts().size(), 1u);
        const DrawnText& drawn = device.texts()[0];
        EXPECT_EQ(drawn.text, text);
        EXPECT_LT(drawn.scaleX(), 1.0);
        // Equal x and y scales mean the text is drawn smaller through the transform rather than
        // squeezed.
        EXPECT_DOUBLE_EQ(drawn.scaleX(), drawn.scaleY()) << "smaller, not squeezed";
        const QRectF r = drawn.deviceRect();
        // The device box width must equal the unscaled advance times the scale, which shows that
        // the shrink comes from the transform and not from a changed font.
        EXPECT_NEAR(r.width(), full * drawn.scaleX(), 0.01);
        EXPECT_GE(r.left(), field.left() - 0.02);
        EXPECT_LE(r.right(), field.right() + 0.02);
        // The vertical centre may drift by up to 1.5 pixels, which allows for the font's ascent
        // and descent being unequal.
        EXPECT_NEAR(r.center().y(), field.center().y(), 1.5) << "centred vertically as an unscaled text is";
        if (align == Qt::AlignLeft) {
            EXPECT_NEAR(r.left(), field.left(), 0.02);  // glyphs stand on 64ths of a pixel
        } else if (align == Qt::AlignRight) {
            EXPECT_NEAR(r.right(), field.right(), 0.02);
        } else {
            EXPECT_NEAR(r.center().x(), field.center().x(), 0.01);
        }
    }
}
