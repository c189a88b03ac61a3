// SPDX-License-Identifier: GPL-3.0-or-later
// The info block's captions at every chart font: whole at their full size, clear of the
// fields beside them, inside their boxes; the Track Games box as large as the font.
#include "engine/templatecatalog.h"
#include "render/chartpainter.h"
#include "render/fontrescaler.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

using namespace quillon;

namespace {

// The info-block cells that no caption may overlap; the same list is later required to lie inside
// the event details box.
const ChartCell kFieldCells[] = {ChartCell::TourneyName, ChartCell::Date,      ChartCell::Director,
                                 ChartCell::Players,     ChartCell::EntryFee,  ChartCell::Purse,
                                 ChartCell::Tables,      ChartCell::TableDesc, ChartCell::TrackGames};

// Formats a rect for failure messages, e.g. QRect(2, 11, 81, 11) becomes "2,11 81x11".
std::string describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
        std::to_string(r.height());
}

// The chart as a font change leaves it, measured as the program measures.
ChartModel rescaledTo(const ChartTemplate& t, const ChartFont& font)
{
    ChartModel chart(t);
    FontRescaler rescaler;
    rescaler.init(chart);
    chart.setFont(font);
    // Any returned value fails the test, but the chart is still returned so the checks that follow
    // still run.
    EXPECT_EQ(rescaler.rescale(chart, 0), std::nullopt);
    return chart;
}

// Parameterised by template name; the instantiation at the end supplies each name.
class CaptionRoom : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(CaptionRoom, CaptionsFitAndClearTheirFieldsAtEveryFont)
{
    const ChartTemplate& t = *TemplateCatalog::byName(GetParam());
    // Sizes from 7 to 36, plus a bold face, a serif face and a monospace face, so the layout is
    // tried well below and above the template font.
    const ChartFont fonts[] = {
        {"DejaVu Sans", 7.0f},   {"DejaVu Sans", 8.0f},       {"DejaVu Sans", 9.0f},  {"DejaVu Sans", 11.0f},
        {"DejaVu Sans", 14.0f},  {"DejaVu Sans", 18.0f},      {"DejaVu Sans", 24.0f}, {"DejaVu Sans", 24.0f, true},
        {"DejaVu Serif", 24.0f}, {"DejaVu Sans Mono", 13.0f}, {"DejaVu Sans", 36.0f},
    };
    for (const ChartFont& font : fonts) {
        SCOPED_TRACE(font.face + " " + std::to_string(font.size) + (font.bold ? " bold" : ""));
        const ChartModel chart = rescaledTo(t, font);
        const ChartLayout& layout = chart.layout();
        // chartFont takes a paint device; a 1x1 image is the device the font and these metrics are
        // made for.
        QImage probe(1, 1, QImage::Format_RGB32);
        const QFontMetricsF metrics(chartFont(chart.font(), &probe));

        // Each entry pairs a label for the failure message with a pixel rect: the nine cells, the
        // playable count box, and each place row's finish and payout.
        std::vector<std::pair<std::string, QRect>> fields;
        for (ChartCell c : kFieldCells)
            fields.emplace_back("cell " + std::to_string(static_cast<int>(c)), twipsToPixels(layout.cell(c)));
        fields.emplace_back("playable count", twipsToPixels(layout.matchesBox()));
        for (int row = 1; row <= t.placeRows; ++row) {
            fields.emplace_back("finish " + std::to_string(row), twipsToPixels(layout.rect(t.idFinish, row)));
            fields.emplace_back("payout " + std::to_string(row), twipsToPixels(layout.rect(t.idPayout, row)));
        }

        // Every caption, place and status text of the info block is drawn at its full size.
        std::vector<std::string> texts = {chart.text(t.idCaption, t.statusCaption), std::string(kNotStartedText),
                                          std::string(kStartedText)};
        // Counts every label that is not a column header, for the total checked below.
        int checked = 0;
        for (const CaptionLabel& d : t.captionLabels) {
            if (d.role == CaptionRole::ColumnHeader)
                continue;
            const QRect r = twipsToPixels(layout.rect(t.idCaption, d.index));
            const std::string own = chart.text(t.idCaption, d.index);
            // A status label must fit the status caption, the not-started text and the started
            // text, whichever is shown; any other label must fit only its own text.
            for (const std::string& text : d.role == CaptionRole::Status ? texts : std::vector<std::string>{own}) {
                SCOPED_TRACE(text + " at " + describe(r));
                EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), r.width())
                    << "drawn smaller than the font";
            }
            for (const auto& [what, f] : fields)
                EXPECT_FALSE(r.intersects(f))
                    << own << " at " << describe(r) << " under " << what << " at " << describe(f);
            ++checked;
        }
        // For example, a template with 4 place rows must have 18 labels checked; adding or
        // dropping a caption label changes this total.
        EXPECT_EQ(checked, 14 + t.placeRows) << "the status, ten captions, three headings and the place labels";

        // Each caption stands in its box.
        const QRect details = twipsToPixels(layout.descriptionBox(EventDetailsBox));
        // Only Caption-role labels are checked against a box: which == 9 maps to the playable
        // matches box, which > 10 to the place table box, and every other value to the event
        // details box.
        for (const CaptionLabel& d : t.captionLabels) {
            if (d.role != CaptionRole::Caption)
                continue;
            const QRect r = twipsToPixels(layout.rect(t.idCaption, d.index));
            const QRect box = twipsToPixels(layout.descriptionBox(d.which == 9       ? PlayableMatchesBox
                                                                      : d.which > 10 ? PlaceTableBox
                                                                                     : EventDetailsBox));
            EXPECT_TRUE(box.contains(r)) << chart.text(t.idCaption, d.index) << " at " << describe(r) << " outside "
                                         << describe(box);
        }
        for (ChartCell c : kFieldCells)
            EXPECT_TRUE(details.contains(twipsToPixels(layout.cell(c)))) << "cell " << static_cast<int>(c);

        // The Track Games box grows as the letters do.
        const QRect tick = twipsToPixels(layout.cell(ChartCell::TrackGames));
        // Allows ten percent below the font's line height; with a 20 px line height, the box's
        // smaller side must reach 18 px.
        EXPECT_GE(std::min(tick.width(), tick.height()), metrics.height() * 0.9);
    }
}

// At the default ChartFont the rescaler must change nothing: the size, every cell, every caption
// and every finish row must equal a layout built fresh from the template.
TEST_P(CaptionRoom, TheTemplateFontKeepsTheTemplateLayout)
{
    const ChartTemplate& t = *TemplateCatalog::byName(GetParam());
    const ChartModel chart = rescaledTo(t, ChartFont{});
    const ChartLayout fresh = ChartLayout::forTemplate(t);
    const ChartLayout& kept = chart.layout();
    EXPECT_EQ(kept.width(), fresh.width());
    EXPECT_EQ(kept.height(), fresh.height());
    for (int c = 0; c < kChartCellCount; ++c)
        EXPECT_EQ(kept.cell(static_cast<ChartCell>(c)), fresh.cell(static_cast<ChartCell>(c))) << "cell " << c;
    for (const CaptionLabel& d : t.captionLabels)
        EXPECT_EQ(kept.rect(t.idCaption, d.index), fresh.rect(t.idCaption, d.index))
            << chart.text(t.idCaption, d.index);
    for (int row = 1; row <= t.placeRows; ++row)
        EXPECT_EQ(kept.rect(t.idFinish, row), fresh.rect(t.idFinish, row)) << "row " << row;
}

// One instance per listed template; the lambda gives each instance the template name as its test
// name.
INSTANTIATE_TEST_SUITE_P(EveryTemplate, CaptionRoom,
                         ::testing::Values("frm16se", "frm32se", "frm64se", "frm128se", "frm16de", "frm32de", "frm64de",
                                           "frm128de", "frm16ms", "frm32ms"),
                         [](const auto& param) { return param.param; });
