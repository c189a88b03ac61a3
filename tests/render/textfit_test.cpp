// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/chartpainter.h"
#include "render/textfit.h"
#include "tests/render/textrecorder.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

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
        {"long, just inside the limit", "Maximilian Alexander von Hohenbe", 0.62, TextFit::Elide, true},
        {"a name too long for the limit", "Maximilian Alexander von Hohenbe", 0.45, TextFit::Elide, false},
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
        EXPECT_LE(metrics.horizontalAdvance(fitted.text) * fitted.scale, width + 1e-6) << "drawn inside the field";
        EXPECT_LE(fitted.scale, 1.0);
        if (c.whole) {
            EXPECT_EQ(fitted.text, text);
            EXPECT_GT(fitted.scale, std::min(c.room, 1.0) - 0.05 - 1e-9)
                << "no smaller than a step below what the field needs";
        } else {
            EXPECT_EQ(fitted.scale, kMinTextScale) << "elided only at the smallest size";
            ASSERT_FALSE(fitted.text.isEmpty());
            EXPECT_EQ(fitted.text.back(), QChar(kEllipsis));
            EXPECT_TRUE(text.startsWith(fitted.text.chopped(1))) << fitted.text.toStdString();
            EXPECT_GT(fitted.text.size(), text.size() / 2) << "as much of the name as the limit allows";
        }
        if (c.fit == TextFit::Elide) {
            EXPECT_GE(fitted.scale, kMinTextScale);
        }
        if (c.room >= 1.0) {
            EXPECT_EQ(fitted.scale, 1.0) << "a text that fits is left alone";
        }
    }
}

TEST(FitText, EmptyTextsAndFieldsWithoutRoomDrawNothing)
{
    const QFontMetricsF metrics(templateFont());
    for (TextFit fit : {TextFit::Elide, TextFit::Shrink}) {
        EXPECT_TRUE(fitText(QString(), 100, metrics, fit).text.isEmpty());
        EXPECT_TRUE(fitText(QStringLiteral("$5.00"), 0, metrics, fit).text.isEmpty());
        EXPECT_TRUE(fitText(QStringLiteral("$5.00"), -3, metrics, fit).text.isEmpty());
    }
}

TEST(DrawFittedText, LandsInsideItsFieldAtEachAlignmentInTheFontsOwnShape)
{
    const QString text = QStringLiteral("Maximilian Alexander");
    const QRectF field(40.5, 20, 60, 11);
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
        EXPECT_DOUBLE_EQ(drawn.scaleX(), drawn.scaleY()) << "smaller, not squeezed";
        const QRectF r = drawn.deviceRect();
        EXPECT_NEAR(r.width(), full * drawn.scaleX(), 0.01);
        EXPECT_GE(r.left(), field.left() - 0.01);
        EXPECT_LE(r.right(), field.right() + 0.01);
        EXPECT_NEAR(r.center().y(), field.center().y(), 1.5) << "centred vertically as an unscaled text is";
        if (align == Qt::AlignLeft) {
            EXPECT_NEAR(r.left(), field.left(), 0.01);
        } else if (align == Qt::AlignRight) {
            EXPECT_NEAR(r.right(), field.right(), 0.01);
        } else {
            EXPECT_NEAR(r.center().x(), field.center().x(), 0.01);
        }
    }
}
