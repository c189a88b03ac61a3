// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chartcolorsdialog.h"
#include "app/chartsurface.h"
#include "app/chartwindow.h"
#include "app/colourpresets.h"
#include "app/mainwindow.h"
#include "engine/indexing.h"
#include "engine/templatecatalog.h"
#include "render/chartpainter.h"
#include "render/fontrescaler.h"
#include "tests/app/guitest.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace quillon;
using Answer = Prompter::Answer;

namespace {

// dialog() finds the dialog by object name under the main window; it gives nullptr once the dialog
// is gone, which is how the tests see it closed.
class ColoursTest : public GuiTest {
protected:
    ChartColorsDialog* dialog() { return main.findChild<ChartColorsDialog*>("chartColorsDialog"); }
};

// Exact metrics per face, so ratios are known.
std::optional<FontRescaler::Metrics> fakeMeasure(const ChartFont& f)
{
    // "Broken" makes measuring fail. "Double" has exactly twice the metrics of every other face
    // (26, 12 against 13, 6), so a change to it should double every size.
    if (f.face == "Broken")
        return std::nullopt;
    if (f.face == "Double")
        return FontRescaler::Metrics{26, 12};
    return FontRescaler::Metrics{13, 6};  // the template font and any look-alike
}

}  // namespace

TEST_F(ColoursTest, PreviewThenCancelOkOrCloseButton)
{
    // Each case names a way of leaving the dialog, and whether the colour previewed before it
    // stays on the chart.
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
        // Each case gets a fresh chart, so its colours start at kNewChartColours whatever the case
        // before it kept.
        ChartWindow* chart = main.newChartWindow("frm32de");
        main.showColours();
        ChartColorsDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Form1");
        EXPECT_EQ(d->swatches(), kNewChartColours);
        // The prompter hands this colour to the next picker that opens. 16777215 is white, and the
        // chart shows it before any button ends the dialog.
        prompter.colours = {16777215};
        d->pickButton(BackgroundColour)->click();
        EXPECT_EQ(chart->model().colours()[BackgroundColour], 16777215) << "previewed at once";
        c.finish(*d);
        flushEvents();
        // The expected 0 for Cancel is the background a new chart starts with, so Cancel must
        // restore exactly that set.
        EXPECT_EQ(chart->model().colours()[BackgroundColour], c.keeps ? 16777215 : 0);
        // Every finishing action must destroy the dialog, so the next case's showColours builds a
        // new one.
        EXPECT_EQ(dialog(), nullptr);
    }
}

TEST_F(ColoursTest, PlayableColourRecoloursHighlightsAtOnce)
{
    ChartWindow* chart = main.newChartWindow("frm16se");
    // Highlight is set only on main field 1, so a colour change can be checked for recolouring
    // existing highlights without adding new ones.
    chart->model().setHighlight("lblMain", 1, true);
    main.showColours();
    // Picking the playable-match box colour must also become the highlight colour at once, and
    // field 1 must stay the only highlight.
    prompter.colours = {65280};
    dialog()->pick(PlayableMatchesBoxColour);
    EXPECT_EQ(chart->model().highlightColour(), 65280);
    EXPECT_TRUE(chart->model().highlighted(chart->model().chartTemplate().idMain, 1));
    EXPECT_FALSE(chart->model().highlighted(chart->model().chartTemplate().idMain, 2));
    // A cancelled picker yields nullopt, and the earlier pick must survive it.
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
    // The second showColours finds the open dialog. It must not retarget it to the newer chart, so
    // picks and Cancel still go to the first chart's document.
    main.showColours();  // already open: only brought to the front
    EXPECT_EQ(dialog(), d);
    EXPECT_EQ(d->document(), &first->document());
    prompter.colours = {12345};
    d->pick(LocationFontColour);
    EXPECT_EQ(first->model().colours()[LocationFontColour], 12345);
    d->cancel();
    // Cancel restores the first chart, and the second chart was never touched by the dialog.
    EXPECT_EQ(first->model().colours(), kNewChartColours);
    EXPECT_EQ(second->model().colours(), kNewChartColours);
}

TEST_F(ColoursTest, ClosingTheChartClosesItsDialog)
{
    ChartWindow* chart = main.newChartWindow("frm16se");
    main.showColours();
    // The queued No answers the question the chart's close raises, so the close goes ahead.
    prompter.answers = {Answer::No};
    chart->parentWidget()->close();
    flushEvents();
    EXPECT_EQ(dialog(), nullptr);
}

TEST(ColourContrast, RatiosAsTheWebGuidelinesGiveThem)
{
    struct Case {
        std::int32_t a, b;
        double ratio;
    } cases[] = {
        {0, 16777215, 21.0},  // black on white
        {16777215, 0, 21.0},  // either way round
        {255, 255, 1.0},  // alike
        {16777215, 255, 4.0},  // white on pure red
        {0, 255, 5.25},  // black on pure red
        {0, 65280, 15.3},  // black on pure green
        {7763574, 16777215, 4.54},  // grey 118 on white
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " on " << c.b);
        EXPECT_NEAR(ColourPresets::contrast(c.a, c.b), c.ratio, 0.01);
    }
    EXPECT_NEAR(ColourPresets::luminance(0), 0.0, 1e-9);
    EXPECT_NEAR(ColourPresets::luminance(16777215), 1.0, 1e-9);
    // Green weighs most, blue least.
    EXPECT_GT(ColourPresets::luminance(65280), ColourPresets::luminance(255));
    EXPECT_GT(ColourPresets::luminance(255), ColourPresets::luminance(16711680));
}

TEST(ColourPresets, EveryTextOfEveryPresetButClassicStandsOutFromItsGround)
{
    const auto& presets = ColourPresets::all();
    ASSERT_FALSE(presets.empty());
    // Classic is the set every new chart has always had, kept as it is: its white names on
    // the red of a playable match fall short (4.0:1), and nothing else does.
    EXPECT_EQ(presets.front().name, "Classic");
    EXPECT_EQ(presets.front().colours, kNewChartColours);
    // Classic must fail in exactly one pair, which pins both which pair it is and its 4.0:1 ratio.
    const auto classic = ColourPresets::shortfalls(kNewChartColours);
    ASSERT_EQ(classic.size(), 1u);
    EXPECT_EQ(classic[0].pair.text, ParticipantFontColour);
    EXPECT_EQ(classic[0].pair.ground, PlayableMatchesBoxColour);
    EXPECT_NEAR(classic[0].ratio, 4.0, 0.01);

    const char* const wanted[] = {"Light", "Dark", "High contrast", "Colour-blind safe"};
    for (const char* name : wanted) {
        SCOPED_TRACE(name);
        const auto it = std::find_if(presets.begin(), presets.end(), [&](const auto& p) { return p.name == name; });
        ASSERT_NE(it, presets.end());
        const ColourSet& c = it->colours;
        // High contrast promises the stricter 7:1 of enhanced contrast.
        const double least = it->name == "High contrast" ? 7.0 : 4.5;
        for (const TextOnGround& pair : ColourPresets::textsOnGrounds()) {
            // kFixedBlack is no entry of the set: text drawn in fixed black is judged as colour 0.
            const std::int32_t text = pair.text == ColourPresets::kFixedBlack ? 0 : at(c, pair.text);
            EXPECT_GE(ColourPresets::contrast(text, at(c, pair.ground)), least)
                << ColourPresets::describe(pair).toStdString();
        }
        EXPECT_TRUE(ColourPresets::shortfalls(c).empty());
        // Lines are no text, but must still be seen (3:1 for graphics).
        EXPECT_GE(ColourPresets::contrast(c[BracketLineColour], c[BackgroundColour]), 3.0);
        // indexOf must recognise a preset from its colours alone, giving back its own position in
        // the list.
        EXPECT_EQ(ColourPresets::indexOf(c), it - presets.begin());
    }
    // Every text the chart draws on a ground of the set is judged.
    std::set<std::pair<int, int>> judged;
    for (const TextOnGround& pair : ColourPresets::textsOnGrounds())
        judged.insert({pair.text, pair.ground});
    const std::pair<int, int> drawn[] = {{ParticipantFontColour, BackgroundColour},
                                         {ParticipantFontColour, PlayableMatchesBoxColour},
                                         {LocationFontColour, BackgroundColour},
                                         {MatchNumberFontColour, BackgroundColour},
                                         {LosingGamesTextColour, BackgroundColour},
                                         {DescriptionTextColour, DescriptionBoxColour},
                                         {ColourPresets::kFixedBlack, PlayableMatchesBoxColour}};
    for (std::pair<int, int> p : drawn)
        EXPECT_TRUE(judged.count(p)) << p.first << " on " << p.second;
}

namespace {

// A colour as someone with one kind of colour blindness sees it (the full-severity matrices
// of Machado, Oliveira and Fernandes, 2009, on linear RGB), in CIELAB.
enum class Vision { Protan, Deutan, Tritan };

std::array<double, 3> seenAs(std::int32_t colour, Vision v)
{
    static const double m[3][3][3] = {
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
    auto channel = [](int c) {
        const double x = c / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    const double in[3] = {channel(colour & 0xFF), channel((colour >> 8) & 0xFF), channel((colour >> 16) & 0xFF)};
    double rgb[3];
    for (int i = 0; i < 3; ++i) {
        const auto& row = m[static_cast<int>(v)][i];
        rgb[i] = std::clamp(row[0] * in[0] + row[1] * in[1] + row[2] * in[2], 0.0, 1.0);
    }
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // This is the CIELAB f: a cube root above 0.008856, and the linear segment below it, so values
    // near black stay finite and continuous.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double apart(std::int32_t a, std::int32_t b, Vision v)
{
    const auto p = seenAs(a, v), q = seenAs(b, v);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

}  // namespace

TEST(ColourPresets, TheColourBlindSafeSetKeepsItsSmallTextsAndHighlightsApartForEveryone)
{
    const auto& presets = ColourPresets::all();
    const auto safe = std::find_if(presets.begin(), presets.end(),
                                   [](const auto& p) { return p.name == "Colour-blind safe"; });
    ASSERT_NE(safe, presets.end());
    // Locations, match numbers and games stand side by side; a highlight must differ from
    // the ground it marks.
    const std::pair<int, int> pairs[] = {{LocationFontColour, MatchNumberFontColour},
                                         {MatchNumberFontColour, LosingGamesTextColour},
                                         {LocationFontColour, LosingGamesTextColour},
                                         {PlayableMatchesBoxColour, BackgroundColour}};
    // Every pair must be at least 30 apart under all three simulated visions.
    for (Vision v : {Vision::Protan, Vision::Deutan, Vision::Tritan})
        for (auto [a, b] : pairs) {
            SCOPED_TRACE(testing::Message() << "vision " << static_cast<int>(v) << ": " << a << " and " << b);
            EXPECT_GE(apart(at(safe->colours, a), at(safe->colours, b), v), 30.0);
        }
    // What the set mends: Classic's green match numbers and yellow games nearly match for
    // someone without red cones.
    EXPECT_LT(apart(kNewChartColours[MatchNumberFontColour], kNewChartColours[LosingGamesTextColour], Vision::Protan),
              15.0);
}

TEST_F(ColoursTest, PresetsPreviewAndTheDialogWarnsOfTextsHardToRead)
{
    ChartWindow* chart = main.newChartWindow("frm16se");
    main.showColours();
    ChartColorsDialog* d = dialog();
    ASSERT_NE(d, nullptr);
    QComboBox* presets = d->presetBox();
    EXPECT_EQ(presets->currentText(), "Classic");
    // The warning names each failing pair as "text on ground: ratio:1", with one decimal.
    EXPECT_TRUE(d->contrastWarning().contains("Participant's Font Color on Playable Matches Box Color: 4.0:1"))
        << d->contrastWarning().toStdString();
    EXPECT_FALSE(d->findChild<QLabel*>("contrastWarning")->isHidden());

    const int light = presets->findText("Light");
    ASSERT_GE(light, 0);
    // Choosing a preset applies its colours to the chart at once; a set that passes clears and
    // hides the warning.
    d->choosePreset(light);
    EXPECT_EQ(chart->model().colours(), at(ColourPresets::all(), light).colours) << "previewed";
    EXPECT_EQ(d->contrastWarning(), "");
    EXPECT_TRUE(d->findChild<QLabel*>("contrastWarning")->isHidden());

    // White names on light yellow, picked by hand: warned, and no preset any more.
    prompter.colours = {16777215};
    // A colour picked by hand no longer matches any preset, so the box must show "Custom".
    d->pick(ParticipantFontColour);
    prompter.colours = {8454143};  // R 255, G 255, B 128
    d->pick(PlayableMatchesBoxColour);
    EXPECT_EQ(presets->currentText(), "Custom");
    const QString warning = d->contrastWarning();
    EXPECT_TRUE(warning.contains("Participant's Font Color on Playable Matches Box Color: 1.1:1"))
        << warning.toStdString();
    EXPECT_TRUE(warning.contains("Participant's Font Color on Background Color: 1.0:1")) << warning.toStdString();
    // Failing pairs are listed weakest first, so 1.0:1 comes before 1.1:1.
    EXPECT_LT(warning.indexOf("on Background Color: 1.0"), warning.indexOf("on Playable Matches Box Color: 1.1"))
        << "weakest first";
    // Choosing "Custom" itself changes nothing; Cancel brings the chart's own set back.
    d->choosePreset(presets->findText("Custom"));
    EXPECT_EQ(chart->model().colours()[ParticipantFontColour], 16777215);
    d->cancel();
    flushEvents();
    EXPECT_EQ(chart->model().colours(), kNewChartColours);
}

TEST_F(ColoursTest, EverySwatchShowsEvenInTheColourOfTheDialog)
{
    main.newChartWindow("frm16se");
    main.showColours();
    ChartColorsDialog* d = dialog();
    d->show();
    flushEvents();
    const QImage shot = d->grab().toImage();
    // The dialog's own ground, beside the first swatch.
    QFrame* background = d->swatch(BackgroundColour);
    const QPoint corner = background->mapTo(d, QPoint(0, 0));
    // The pixel 3 to the left of the background swatch's corner is taken as the dialog's own
    // ground.
    const QColor ground = shot.pixelColor(corner - QPoint(3, 0));
    // Rows 0 to 8 cover every swatch of the set; each centre must show its exact colour.
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        QFrame* swatch = d->swatch(row);
        const QRect r(swatch->mapTo(d, QPoint(0, 0)), swatch->size());
        const QColor fill = chartColour(at(d->swatches(), row));
        EXPECT_EQ(shot.pixelColor(r.center()), fill);
        // The edge stands out from both the dialog and the swatch's own colour.
        const QColor edge = shot.pixelColor(r.left(), r.center().y());
        EXPECT_NE(edge, ground);
        EXPECT_NE(edge, fill);
    }
    // In the classic set the background swatch matches the dialog, which makes the edge the only
    // thing that shows it.
    EXPECT_EQ(chartColour(d->swatches()[BackgroundColour]), ground) << "the case this is about: black on black";
    d->ok();
}

TEST(AutoResize, RatiosOfOneChangeNothingAndDoublingDoublesEverything)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm32de");
    ChartModel chart(t);
    FontRescaler resize(fakeMeasure);
    int changes = 0;
    resize.onRescaled = [&] { ++changes; };
    // init takes the chart's current font (13, 6 under fakeMeasure) as the base that later fonts
    // are measured against.
    resize.init(chart);
    // rescale returns nullopt on success; onRescaled fires even though a ratio of 1 moves nothing.
    ASSERT_EQ(resize.rescale(chart, 0), std::nullopt);
    EXPECT_EQ(changes, 1) << "raised even when nothing is rescaled";
    const ChartLayout before = chart.layout();

    // A different face with the same metrics gives a ratio of 1, so width and field rectangles
    // must stay as they were.
    ChartFont lookalike;
    lookalike.face = "Same Cell";
    chart.setFont(lookalike);
    ASSERT_EQ(resize.rescale(chart, 0), std::nullopt);
    EXPECT_EQ(chart.layout().width(), before.width());
    EXPECT_EQ(chart.layout().rect(t.idMain, 5), before.rect(t.idMain, 5));

    ChartFont twice;
    twice.face = "Double";
    chart.setFont(twice);
    // With "Double", every width, height, top and line end doubles. This is the third rescale,
    // hence three signals.
    ASSERT_EQ(resize.rescale(chart, 0), std::nullopt);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(chart.layout().width(), before.width() * 2);
    EXPECT_EQ(chart.layout().height(), before.height() * 2);
    for (const auto& [array, index] :
         {std::pair{t.idMain, 5}, {t.idLoser[3], 2}, {t.idTables, 7}, {t.idGamesWon, 11}}) {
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
    // Text fields take their height from the new font: 26, the Double face's first metric, times
    // 15.
    EXPECT_EQ(chart.layout().rect(t.idFinish, 1).height, 26 * 15) << "text fields take the character height";
}

TEST(AutoResize, LeftMarginStaysAndMeasurementFailuresAreReported)
{
    const ChartTemplate& t = *TemplateCatalog::byName("frm16se");
    ChartModel chart(t);
    FontRescaler resize(fakeMeasure);
    resize.init(chart);
    // The left of main field 1 is passed as the margin. Fields at that left stay put, while fields
    // further right, such as the winners, still move.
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
    // A failed measurement is reported as kFontChangeError, both by rescale and by measureCurrent.
    EXPECT_EQ(resize.rescale(chart, 0), FontRescaler::Problem(kFontChangeError));
    EXPECT_EQ(resize.measureCurrent(chart), FontRescaler::Problem(kFontChangeError));
}

TEST_F(ColoursTest, ChangeFontPresetCancelAndScrollUpdate)
{
    ChartWindow* se64 = main.newChartWindow("frm64se");
    // nullopt stands for the font dialog closed without a choice; the preset it was offered is
    // still recorded.
    prompter.fonts = {std::nullopt};
    main.changeFont(*se64);
    EXPECT_EQ(prompter.fontPresets.back().face, "") << "from a 64-player single chart: no face";

    ChartWindow* chart = main.newChartWindow("frm32de");
    const ChartLayout before = chart->model().layout();
    prompter.fonts = {std::nullopt};
    main.changeFont(*chart);
    // A 32-player double chart offers Small Fonts at 7 points, while the 64-player single chart
    // offered no face.
    EXPECT_EQ(prompter.fontPresets.back().face, "Small Fonts");
    EXPECT_FLOAT_EQ(prompter.fontPresets.back().size, 7.0f);
    EXPECT_EQ(chart->model().font(), ChartFont{}) << "cancel changes nothing";
    EXPECT_EQ(chart->model().layout().width(), before.width());

    auto* timer = chart->findChild<QTimer*>("scrollTimer");
    ASSERT_NE(timer, nullptr);
    // The short wait lets any scroll update already running finish, so an active timer afterwards
    // must come from the font change.
    QTest::qWait(20);
    ASSERT_FALSE(timer->isActive());
    ChartFont big{"DejaVu Sans", 14.0f};
    prompter.fonts = {big};
    main.changeFont(*chart);
    EXPECT_EQ(chart->model().font(), big);
    // Going from 7 to 14 points must widen the layout by more than half.
    EXPECT_GT(chart->model().layout().width(), before.width() * 3 / 2);
    EXPECT_TRUE(timer->isActive()) << "the scroll update follows every completed change";
    // The surface widget must be resized to the size the painter now gives for the rescaled
    // layout.
    EXPECT_EQ(chart->surface().width(), ChartPainter::surfaceSize(chart->model()).width());

    prompter.fonts = {std::nullopt};
    main.changeFont(*se64);
    // The preset offered to later font dialogs is the last font chosen, even on another chart of a
    // different template.
    EXPECT_EQ(prompter.fontPresets.back(), big) << "later openings show the last font chosen";
}
