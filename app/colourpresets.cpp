// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colourpresets.h"

#include "engine/indexing.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace quillon::ColourPresets {
namespace {

// Packs red into the low byte, then green, then blue, the order luminance() unpacks: rgb(255, 255,
// 255) is 16777215 and rgb(0, 0, 0) is 0, which is why shortfalls() can use 0 for the fixed black.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Captions of the nine colours in the set's order, indexed by row in rowName(); QT_TRANSLATE_NOOP
// only marks them for translation, which happens at lookup under this same dialog context.
const char* const kRowNames[9] = {QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Background Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Bracket Line Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Participant's Font Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Description Box Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Playable Matches Box Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Location Font Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Match Number Font Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Description Box Text Color"),
                                  QT_TRANSLATE_NOOP("quillon::ChartColorsDialog", "Losing Games Text Color")};

// Turns one 0–255 sRGB channel into linear light for luminance(): 0 gives 0 and 255 gives 1, with
// a straight segment near black and a power curve above it.
double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

const std::vector<ColourPreset>& all()
{
    // In the set's order: background, lines, names, description boxes, playable matches,
    // locations, match numbers, description texts, games. The light sets keep the playable
    // box light enough for the count's black; Dark finds the one band of blues where both
    // its white names and that black stay readable.
    static const std::vector<ColourPreset> presets = {
        {QT_TRANSLATE_NOOP("quillon::ColourPresets", "Classic"), kNewChartColours},
        {QT_TRANSLATE_NOOP("quillon::ColourPresets", "Light"),
         {rgb(255, 255, 255), rgb(96, 96, 96), rgb(0, 0, 0), rgb(214, 228, 248), rgb(255, 214, 102), rgb(0, 84, 166),
          rgb(0, 110, 40), rgb(0, 0, 0), rgb(166, 64, 0)}},
        {QT_TRANSLATE_NOOP("quillon::ColourPresets", "Dark"),
         {rgb(24, 26, 32), rgb(150, 156, 170), rgb(255, 255, 255), rgb(44, 62, 100), rgb(0, 121, 200),
          rgb(120, 200, 255), rgb(120, 230, 140), rgb(255, 255, 255), rgb(255, 200, 90)}},
        {QT_TRANSLATE_NOOP("quillon::ColourPresets", "High contrast"),
         {rgb(255, 255, 255), rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0), rgb(255, 255, 0), rgb(0, 0, 170),
          rgb(0, 100, 0), rgb(255, 255, 255), rgb(150, 0, 0)}},
        // Blue, black and orange for the three small texts: told apart with any colour vision.
        {QT_TRANSLATE_NOOP("quillon::ColourPresets", "Colour-blind safe"),
         {rgb(255, 255, 255), rgb(90, 90, 90), rgb(0, 0, 0), rgb(225, 225, 225), rgb(86, 180, 233), rgb(0, 90, 170),
          rgb(0, 0, 0), rgb(0, 0, 0), rgb(180, 70, 0)}},
    };
    return presets;
}

// Scans the presets in order and returns the first whose colours compare equal to the whole set,
// so a set with even one colour changed gives -1.
int indexOf(const ColourSet& colours)
{
    const auto& presets = all();
    for (size_t i = 0; i < presets.size(); ++i)
        if (presets[i].colours == colours)
            return static_cast<int>(i);
    return -1;
}

const std::vector<TextOnGround>& textsOnGrounds()
{
    // Seven pairs; the last uses kFixedBlack, which shortfalls() reads as black instead of looking
    // it up in the set.
    static const std::vector<TextOnGround> pairs = {
        {ParticipantFontColour, BackgroundColour}, {ParticipantFontColour, PlayableMatchesBoxColour},
        {LocationFontColour, BackgroundColour},    {MatchNumberFontColour, BackgroundColour},
        {LosingGamesTextColour, BackgroundColour}, {DescriptionTextColour, DescriptionBoxColour},
        {kFixedBlack, PlayableMatchesBoxColour},
    };
    return pairs;
}

// Weighs the three linearised channels, green most and blue least, reading red from the low byte
// as rgb() packs it.
double luminance(std::int32_t colour)
{
    return 0.2126 * channel(colour & 0xFF) + 0.7152 * channel((colour >> 8) & 0xFF) +
        0.0722 * channel((colour >> 16) & 0xFF);
}

// Adds 0.05 to both luminances and divides the lighter by the darker, so argument order does not
// matter: black on white is 1.05 / 0.05 = 21, and any colour on itself is 1.
double contrast(std::int32_t a, std::int32_t b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<ContrastShortfall> shortfalls(const ColourSet& colours)
{
    std::vector<ContrastShortfall> out;
    for (const TextOnGround& p : textsOnGrounds()) {
        // The fixed black is colour 0; every other text and each ground is read from the set by
        // its index.
        const std::int32_t text = p.text == kFixedBlack ? 0 : at(colours, p.text);
        const double ratio = contrast(text, at(colours, p.ground));
        if (ratio < kMinTextContrast)
            out.push_back({p, ratio});
    }
    // Weakest first; the sort is stable, so equal ratios keep the table's order. The result is
    // empty when every pair reaches kMinTextContrast.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.ratio < b.ratio; });
    return out;
}

QString shownName(const ColourPreset& preset)
{
    // Looks the English name up under the same context all() marks it with; a name with no
    // translation comes back unchanged.
    return QCoreApplication::translate("quillon::ColourPresets", preset.name.toUtf8().constData());
}

QString rowName(int row) { return QCoreApplication::translate("quillon::ChartColorsDialog", kRowNames[row]); }

QString describe(const TextOnGround& pair)
{
    // kFixedBlack has no row in the set, so it gets its own caption; other pairs read like
    // "Location Font Color on Background Color".
    const QString text = pair.text == kFixedBlack
        ? QCoreApplication::translate("quillon::ChartColorsDialog", "The black playable-match count")
        : rowName(pair.text);
    return QCoreApplication::translate("quillon::ChartColorsDialog", "%1 on %2").arg(text, rowName(pair.ground));
}

}  // namespace quillon::ColourPresets
