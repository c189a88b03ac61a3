// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartcolorsdialog.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/mainwindow.h"
#include "engine/templatecatalog.h"
#include "render/chartpainter.h"
#include "render/fontrescaler.h"
#include "tests/app/guitest.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

class ColoursTest : public GuiTest {
protected:
    ChartColorsDialog* dialog() { return main.findChild<ChartColorsDialog*>("chartColorsDialog"); }
};

// Exact metrics per face, so ratios are known.
std::optional<FontRescaler::Metrics> fakeMeasure(const ChartFont& f)
{
    if (f.face == "Broken")
        return std::nullopt;
    if (f.face == "Double")
        return FontRescaler::Metrics{26, 12};
    return FontRescaler::Metrics{13, 6};  // the template font and any look-alike
}

}  // namespace

TEST_F(ColoursTest, PreviewThenCancelOkOrCloseButton)
{
    struct Case {
        const char* what;
        void (*finish)(ChartColorsDialog&);
        bool keeps;
    };
    const Case cases[] = {
        {"Cancel restores", [](ChartColorsDialog& d) { d.cancel(); }, false},
        {"OK keeps", [](ChartColorsDialog& d) { d.ok(); }, true},
        {"close button keeps the preview", [](ChartColorsDialog& d) { d.close(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartWindow* chart = main.newChartWindow("frm32de");
        main.showColours();
        ChartColorsDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Form1");
        EXPECT_EQ(d->swatches(), kNewChartColours);
        prompter.colours = {16777215};
        d->pickButton(BackgroundColour)->click();
        EXPECT_EQ(chart->model().colours()[BackgroundColour], 16777215) << "previewed at once";
        c.finish(*d);
        flushEvents();
        EXPECT_EQ(chart->model().colours()[BackgroundColour], c.keeps ? 16777215 : 0);
        EXPECT_EQ(dialog(), nullptr);
    }
}

TEST_F(ColoursTest, PlayableColourRecoloursHighlightsAtOnce)
{
    ChartWindow* chart = main.newChartWindow("frm16se");
    chart->model().setHighlight("lblMain", 1, true);
    main.showColours();
    prompter.colours = {65280};
    dialog()->pick(PlayableMatchesBoxColour);
    EXPECT_EQ(chart->model().highlightColour(), 65280);
    EXPECT_TRUE(chart->model().highlighted(chart->model().chartTemplate().idMain, 1));
    EXPECT_FALSE(chart->model().highlighted(chart->model().chartTemplate().idMain, 2));
    prompter.colours = {std::nullopt};  // picker closed without a choice
    dialog()->pick(PlayableMatchesBoxColour);
    EXPECT_EQ(chart->model().highlightColour(), 65280);
    dialog()->ok();
}

TEST_F(ColoursTest, DialogKeepsActingOnItsOwnChart)
{
    ChartWindow* first = main.newChartWindow("frm16se");
    main.showColours();
    ChartColorsDialog* d = dialog();
    ChartWindow* second = main.newChartWindow("frm16de");
    main.showColours();  // already open: only brought to the front
    EXPECT_EQ(dialog(), d);
    EXPECT_EQ(d->document(), &first->document());
    prompter.colours = {12345};
    d->pick(LocationFontColour);
    EXPECT_EQ(first->model().colours()[LocationFontColour], 12345);
    d->cancel();
    EXPECT_EQ(first->model().colours(), kNewChartColours);
    EXPECT_EQ(second->model().colours(), kNewChartColours);
}

TEST_F(ColoursTest, ClosingTheChartClosesItsDialog)
{
    ChartWindow* chart = main.newChartWindow("frm16se");
    main.showColours();
    prompter.answers = {Answer::No};
    chart->parentWidget()->close();
    flushEvents();
    EXPECT_EQ(dialog(), nullptr);
}

TEST(AutoResize, RatiosOfOneChangeNothingAndDoublingDoublesEverything)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm32de");
    ChartModel chart(t);
    FontRescaler resize(fakeMeasure);
    int changes = 0;
    resize.onRescaled = [&] { ++changes; };
    resize.init(chart);
    ASSERT_EQ(resize.rescale(chart, 0), std::nullopt);
    EXPECT_EQ(changes, 1) << "raised even when nothing is rescaled";
    const ChartLayout before = chart.layout();

    ChartFont lookalike;
    lookalike.face = "Same Cell";
    chart.setFont(lookalike);
    ASSERT_EQ(resize.rescale(chart, 0), std::nullopt);
    EXPECT_EQ(chart.layout().width(), before.width());
    EXPECT_EQ(chart.layout().rect(t.idMain, 5), before.rect(t.idMain, 5));

    ChartFont twice;
    twice.face = "Double";
    chart.setFont(twice);
    ASSERT_EQ(resize.rescale(chart, 0), std::nullopt);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(chart.layout().width(), before.width() * 2);
    EXPECT_EQ(chart.layout().height(), before.height() * 2);
    for (const auto& [array, index] : {std::pair{t.idMain, 5}, {t.idLoser[3], 2}, {t.idTables, 7}, {t.idGames, 11}}) {
        const TwipRect a = before.rect(array, index);
        const TwipRect b = chart.layout().rect(array, index);
        EXPECT_EQ(b.width, a.width * 2);
        EXPECT_EQ(b.height, a.height * 2);
        EXPECT_EQ(b.top, a.top * 2);
        EXPECT_EQ(b.left, a.left == 0 ? 0 : a.left * 2);
    }
    ASSERT_FALSE(before.lines().empty());
    EXPECT_EQ(chart.layout().lines()[0].x2, before.lines()[0].x2 * 2);
    EXPECT_EQ(chart.layout().lines()[0].y1, before.lines()[0].y1 * 2);
    EXPECT_EQ(chart.layout().rect(t.idFinish, 1).height, 26 * 15) << "text fields take the character height";
}

TEST(AutoResize, LeftMarginStaysAndMeasurementFailuresAreReported)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm16se");
    ChartModel chart(t);
    FontRescaler resize(fakeMeasure);
    resize.init(chart);
    const int margin = chart.layout().rect(t.idMain, 1).left;
    ChartFont twice;
    twice.face = "Double";
    chart.setFont(twice);
    ASSERT_EQ(resize.rescale(chart, margin), std::nullopt);
    EXPECT_EQ(chart.layout().rect(t.idMain, 1).left, margin);
    EXPECT_NE(chart.layout().rect(t.idWinner[1], 1).left, margin);

    ChartFont broken;
    broken.face = "Broken";
    chart.setFont(broken);
    EXPECT_EQ(resize.rescale(chart, 0), FontRescaler::Problem(kFontChangeError));
    EXPECT_EQ(resize.measureCurrent(chart), FontRescaler::Problem(kFontChangeError));
}

TEST_F(ColoursTest, ChangeFontPresetCancelAndScrollUpdate)
{
    ChartWindow* se64 = main.newChartWindow("frm64se");
    prompter.fonts = {std::nullopt};
    main.changeFont(*se64);
    EXPECT_EQ(prompter.fontPresets.back().face, "") << "from a 64-player single chart: no face";

    ChartWindow* chart = main.newChartWindow("frm32de");
    const ChartLayout before = chart->model().layout();
    prompter.fonts = {std::nullopt};
    main.changeFont(*chart);
    EXPECT_EQ(prompter.fontPresets.back().face, "Small Fonts");
    EXPECT_FLOAT_EQ(prompter.fontPresets.back().size, 7.0f);
    EXPECT_EQ(chart->model().font(), ChartFont{}) << "cancel changes nothing";
    EXPECT_EQ(chart->model().layout().width(), before.width());

    auto* timer = chart->findChild<QTimer*>("scrollTimer");
    ASSERT_NE(timer, nullptr);
    QTest::qWait(20);
    ASSERT_FALSE(timer->isActive());
    ChartFont big{"DejaVu Sans", 14.0f};
    prompter.fonts = {big};
    main.changeFont(*chart);
    EXPECT_EQ(chart->model().font(), big);
    EXPECT_GT(chart->model().layout().width(), before.width() * 3 / 2);
    EXPECT_TRUE(timer->isActive()) << "the scroll update follows every completed change";
    EXPECT_EQ(chart->surface().width(), ChartPainter::surfaceSize(chart->model()).width());

    prompter.fonts = {std::nullopt};
    main.changeFont(*se64);
    EXPECT_EQ(prompter.fontPresets.back(), big) << "later openings show the last font chosen";
}
