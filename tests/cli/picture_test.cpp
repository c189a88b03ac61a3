// SPDX-License-Identifier: GPL-3.0-or-later
// The chart picture in its raster and SVG forms: the same drawing at every scale.
#include "cli/svgpicture.h"
#include "engine/templatecatalog.h"
#include "render/chartpainter.h"
#include "render/fontrescaler.h"
#include "render/tournamentimage.h"
#include "tests/cli/guiapplication.h"
#include "tests/render/ellipsisside.h"

#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using namespace quillon;

using quillon::test::ensureGuiApplication;

namespace {

std::unique_ptr<ChartModel> openedChart(const char* name)
{
    auto chart = std::make_unique<ChartModel>(*TemplateCatalog::byName(name));
    FontRescaler().fitOpenedChart(*chart);
    return chart;
}

// The SVG file of the chart at the scale, drawn back into an image of the same size.
QImage svgPicture(const ChartModel& chart, double scale)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("chart.svg").toStdString();
    std::string error;
    EXPECT_TRUE(writeSvgPicture(chart, scale, path, error)) << error;
    QSvgRenderer renderer(QString::fromStdString(path));
    EXPECT_TRUE(renderer.isValid());
    QImage image(pictureSize(chart, scale), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// How many pixels of ink a column holds between two rows: a line's thickness, with the
// part-covered pixels of a smoothed edge counted by their share.
double inkAcross(const QImage& image, int x, int fromY, int toY, QColor ink)
{
    double sum = 0;
    for (int y = std::max(0, fromY); y <= std::min(image.height() - 1, toY); ++y)
        sum += qGray(image.pixel(x, y)) / static_cast<double>(qGray(ink.rgb()));
    return sum;
}

}  // namespace

TEST(ChartPicture, LinesGrowWithTheScaleAsTheTextsDoInEveryFormat)
{
    ensureGuiApplication();
    const auto chart = openedChart("frm16se");
    const QColor line = chartColour(chart->colours()[BracketLineColour]);
    // A long level line, away from any text.
    const TwipLine* level = nullptr;
    for (const TwipLine& l : chart->layout().lines())
        if (l.y1 == l.y2 && (!level || l.x2 - l.x1 > level->x2 - level->x1))
            level = &l;
    ASSERT_NE(level, nullptr);
    // Below the chart's own size a line stays one pixel wide rather than fading to grey.
    for (double scale : {0.25, 0.5, 1.0, 2.0, 4.0, 8.0}) {
        SCOPED_TRACE(scale);
        const int x = static_cast<int>((twipsToPixels(level->x1) + twipsToPixels(level->x2)) / 2.0 * scale);
        const int y = static_cast<int>(twipsToPixels(level->y1) * scale);
        // Reduced, the next line lies only a few pixels away.
        const int reach = scale < 1.0 ? 2 : static_cast<int>(scale) + 3;
        const double png = inkAcross(surfacePicture(*chart, scale), x, y - reach, y + reach, line);
        const double svg = inkAcross(svgPicture(*chart, scale), x, y - reach, y + reach, line);
        EXPECT_NEAR(png, std::max(scale, 1.0), 0.5) << "the raster picture";
        EXPECT_NEAR(svg, std::max(scale, 1.0), 0.5) << "the SVG picture";
    }
}

namespace {

// The same in the SVG file: its cut text set as an SVG viewer sets it, in a line left to
// right unless the file says otherwise.
Side svgEllipsisSide(const ChartModel& chart)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("chart.svg").toStdString();
    std::string error;
    EXPECT_TRUE(writeSvgPicture(chart, 1.0, path, error)) << error;
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement || svg.name() != QLatin1String("text"))
            continue;
        EXPECT_NE(svg.attributes().value("direction"), QLatin1String("rtl"));
        const QFont font(svg.attributes().value("font-family").toString());
        const QString text = svg.readElementText();
        const qsizetype dots = text.indexOf(QChar(0x2026));
        if (dots < 0)
            continue;
        QTextLayout layout(text, font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QRectF ellipsis, rest;
        for (const QGlyphRun& run : line.glyphRuns(static_cast<int>(dots), 1))
            ellipsis |= run.boundingRect();
        for (const QGlyphRun& run : line.glyphRuns(0, static_cast<int>(dots)))
            rest |= run.boundingRect();
        if (ellipsis.right() <= rest.left() + 0.5)
            return Side::Left;
        if (ellipsis.left() >= rest.right() - 0.5)
            return Side::Right;
        return Side::Neither;
    }
    return Side::Neither;
}

}  // namespace

TEST(ChartPicture, ACutNameShowsItsEllipsisAtTheEndItIsReadToInEveryFormat)
{
    ensureGuiApplication();
    struct Case {
        const char* what;
        const char* name;
        Side side;
    } cases[] = {
        {"a Latin name", "Maximilian Alexander von Hohenberg-Sattler", Side::Right},
        {"a Hebrew name", "שמואל בן דוד אברהם כהן-לוי מירושלים עיר הקודש", Side::Left},
    };
    constexpr double kScale = 4;  // large enough to tell dots from letters
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto chart = openedChart("frm16se");
        const ChartTemplate& t = chart->chartTemplate();
        chart->setText(t.idMain, 1, c.name);
        const TwipRect slot = chart->layout().rect(t.idMain, 1);
        // The slot's text rows, clear of the line it stands on, and room to either side, as an
        // SVG viewer sets the text in its own spacing.
        const QRect r = twipsToPixels(slot);
        const QRect box(
            QPoint(static_cast<int>((r.left() - r.width() / 4) * kScale), static_cast<int>(r.top() * kScale)),
            QPoint(static_cast<int>((r.right() + r.width() / 4) * kScale), static_cast<int>(r.bottom() * kScale) - 2));
        EXPECT_EQ(ellipsisSide(surfacePicture(*chart, kScale), box), c.side) << "the raster picture";
        EXPECT_EQ(svgEllipsisSide(*chart), c.side) << "the SVG picture";
    }
}

namespace {

// Standard output of a program run to its end; nothing when it could not run or failed.
std::optional<QByteArray> output(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

struct Word {
    QString text;
    QRectF box;  // points
};

// The words of a PDF's first page where poppler reads them.
std::vector<Word> wordsOf(const QString& pdf)
{
    std::vector<Word> words;
    QXmlStreamReader xml(output("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}).value_or(QByteArray()));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const auto a = xml.attributes();
        const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                         QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
        words.push_back({xml.readElementText(), box});
    }
    return words;
}

}  // namespace

TEST(ChartPicture, EmojiInNamesPrintInThePdf)
{
    ensureGuiApplication();
    QTemporaryDir dir;
    const QString players = dir.filePath("players.txt");
    {
        QFile f(players);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Anna \xF0\x9F\x8E\xB1 Baker\nBo \xF0\x9F\x98\x80 Li\nCarl Dunn\nDora Eck\n");
    }
    const QString chart = dir.filePath("emoji.qln");
    const QString pdf = dir.filePath("emoji.pdf");
    ASSERT_TRUE(output(QUILLON_CLI_PROGRAM, {"new", "frm16se", "-o", chart, "--players", players}).has_value());
    // On one page, so the page drawn below holds every name.
    ASSERT_TRUE(output(QUILLON_CLI_PROGRAM, {"export", chart, "-o", pdf, "--fit-pages", "1"}).has_value());
    ASSERT_TRUE(QFile::exists(pdf));
    const std::vector<Word> words = wordsOf(pdf);
    ASSERT_FALSE(words.empty()) << "pdftotext (poppler-utils) reads the page";
    constexpr double kDotsPerPoint = 4;
    const QString page = dir.filePath("page");
    output("pdftoppm", {"-r", QString::number(72 * kDotsPerPoint), "-f", "1", "-l", "1", "-png", pdf, page});
    const QImage image(page + "-1.png");
    ASSERT_FALSE(image.isNull()) << "pdftoppm (poppler-utils) draws the page";
    struct Case {
        const char* before;
        const char* after;
        bool emoji;
    } cases[] = {{"Anna", "Baker", true}, {"Bo", "Li", true}, {"Carl", "Dunn", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const auto first = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == c.before; });
        ASSERT_NE(first, words.end());
        ASSERT_NE(first + 1, words.end());
        ASSERT_EQ((first + 1)->text, c.after);
        // What stands between the two words: the emoji's ink, or a space's nothing.
        const QRectF gap(QPointF(first->box.right(), first->box.top()),
                         QPointF((first + 1)->box.left(), first->box.bottom()));
        int ink = 0;
        for (int y = static_cast<int>(gap.top() * kDotsPerPoint); y < static_cast<int>(gap.bottom() * kDotsPerPoint);
             ++y)
            for (int x = static_cast<int>(gap.left() * kDotsPerPoint) + 2;
                 x < static_cast<int>(gap.right() * kDotsPerPoint) - 2; ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        if (c.emoji)
            EXPECT_GT(ink, 40) << "the emoji is drawn";
        else
            EXPECT_EQ(ink, 0) << "a space is not";
    }
}
