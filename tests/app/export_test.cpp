// SPDX-License-Identifier: GPL-3.0-or-later
// quillon-cli export against the real chart window: a chart opened from its file must come
// out of the command line as the window shows it, its saved font and rescaling included.
#include "app/chartsurface.h"
#include "cli/cli.h"
#include "engine/templatecatalog.h"
#include "persistence/chartfile.h"
#include "render/chartpainter.h"
#include "render/tournamentimage.h"
#include "tests/app/guitest.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cmath>
#include <sstream>

using namespace quillon;

namespace {

class ExportTest : public GuiTest {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // A chart of the template with named players in the font, saved as a director would.
    QString savedChart(const char* templ, const ChartFont& font)
    {
        ChartModel chart(*TemplateCatalog::byName(templ));
        const ChartTemplate& t = chart.chartTemplate();
        for (int i = 1; i <= t.playerCount; ++i)
            chart.setText(t.idMain, i, "Player " + std::to_string(i));
        chart.setDetail(Detail::TourneyName, "Autumn Cup");
        chart.setFont(font);
        const QString file = path(QStringLiteral("%1-%2.qln").arg(templ).arg(static_cast<double>(font.size)));
        std::string error;
        EXPECT_TRUE(ChartFile::save(chart, file.toStdString(), '.', error)) << error;
        return file;
    }

    int cli(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        err.str("");
        Cli cli(out, err, '.');
        return cli.run(args);
    }

    std::ostringstream err;
};

// Pixels where two pictures of one size differ, outside the region; -1 when the sizes differ.
int differingPixels(const QImage& a, const QImage& b, const QRegion& outside = {})
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return -1;
    int n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (p[col] != q[col] && !outside.contains(QPoint(col, row)))
                ++n;
    }
    return n;
}

// Where the surface shows real input fields; the picture draws them in its own way.
QRegion fieldsOf(ChartSurface& surface)
{
    QRegion fields;
    for (QWidget* w : surface.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            fields += w->geometry();
    return fields;
}

TEST_F(ExportTest, TheCommandLinePictureIsTheOpenedWindowsAtItsSizeAndPixels)
{
    const struct Case {
        const char* chart;
        ChartFont font;
    } cases[] = {
        {"frm32ms", ChartFont{"DejaVu Sans", 12.0f, false, false, false, false}},
        {"frm64se", ChartFont{"DejaVu Serif", 10.0f, true, false, false, false}},
        {"frm16se", ChartFont{"DejaVu Sans", 5.0f, false, true, false, false}},
        {"frm16ms", ChartFont{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chart) + " at " + std::to_string(c.font.size) + " pt");
        const QString file = savedChart(c.chart, c.font);
        ASSERT_TRUE(main.openFile(file));
        ChartWindow* window = main.activeChart();
        ASSERT_TRUE(window);
        const QSize surface = window->surface().size();
        // Only a font other than the template's moves the layout away from its own size.
        std::string error;
        const auto asRead = ChartFile::open(file.toStdString(), error);
        ASSERT_TRUE(asRead) << error;
        EXPECT_EQ(surface == ChartPainter::surfaceSize(*asRead), c.font == ChartFont{});

        const QString png = path(QStringLiteral("%1.png").arg(c.chart));
        ASSERT_EQ(cli({"export", file.toStdString(), "-o", png.toStdString()}), Cli::Ok) << err.str();
        const QImage exported(png);
        ASSERT_FALSE(exported.isNull());
        EXPECT_EQ(exported.size(), surface);
        // What the window shows, but for the input fields it draws as widgets ...
        EXPECT_EQ(differingPixels(exported, window->surface().grab().toImage(), fieldsOf(window->surface())), 0);
        // ... and what its Create Tournament Image takes, pixel for pixel.
        EXPECT_EQ(differingPixels(exported, surfacePicture(window->model())), 0);
    }
}

TEST_F(ExportTest, ScaleMultipliesTheWindowsSize)
{
    const QString file = savedChart("frm16de", ChartFont{"DejaVu Sans", 12.0f, false, false, false, false});
    ASSERT_TRUE(main.openFile(file));
    const QSize surface = main.activeChart()->surface().size();
    const struct Case {
        const char* scale;
        double factor;
        const char* out;
    } cases[] = {{"2", 2.0, "x2.png"}, {"0.5", 0.5, "half.jpg"}, {"1.5", 1.5, "more.jpeg"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const QString out = path(QString::fromLatin1(c.out));
        ASSERT_EQ(cli({"export", file.toStdString(), "-o", out.toStdString(), "--scale", c.scale}), Cli::Ok)
            << err.str();
        EXPECT_EQ(QImageReader(out).size(),
                  QSize(qRound(surface.width() * c.factor), qRound(surface.height() * c.factor)));
    }
    // Twice the size is the same drawing: brought back down, it is close to the plain picture.
    const QString plain = path(QStringLiteral("x1.png"));
    ASSERT_EQ(cli({"export", file.toStdString(), "-o", plain.toStdString()}), Cli::Ok) << err.str();
    const QImage down =
        QImage(path(QStringLiteral("x2.png"))).scaled(surface, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage one(plain);
    const QImage a = one.convertToFormat(QImage::Format_Grayscale8),
                 b = down.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
    const double mean = sum / (a.width() * a.height());
    // Text and lines smoothed twice differ a little; the drawing moved by two pixels differs
    // by more than 3 grey levels on average.
    EXPECT_LT(mean, 2.5);
}

}  // namespace
