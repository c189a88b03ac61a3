// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ready-made colour sets for the colour dialog, and how well each text of a chart stands
// out from what it is drawn on (relative luminance and contrast ratio as WCAG 2 has them).
#include "engine/chartmodel.h"

#include <QString>

#include <vector>

namespace quillon {

struct ColourPreset {
    QString name;
    ColourSet colours;
};

// One text of the chart against the fill behind it.
struct TextOnGround {
    int text;  // a colour of the set, or kFixedBlack
    int ground;  // a colour of the set
};

struct ContrastShortfall {
    TextOnGround pair;
    double ratio;
};

namespace ColourPresets {

// The colour set of a new chart comes first, as "Classic".
const std::vector<ColourPreset>& all();
// The preset a set is exactly, or -1.
int indexOf(const ColourSet& colours);

// Texts that must be read: at least this much contrast against their ground.
inline constexpr double kMinTextContrast = 4.5;
// The playable-match count keeps its own black whatever the set.
inline constexpr int kFixedBlack = -1;
// Every text the chart draws in a colour of the set (or in black) and the fill it stands on.
const std::vector<TextOnGround>& textsOnGrounds();

// 0 for black to 1 for white.
double luminance(std::int32_t colour);
// 1 (alike) to 21 (black on white), the same either way round.
double contrast(std::int32_t a, std::int32_t b);
// The texts of a set below kMinTextContrast, weakest first.
std::vector<ContrastShortfall> shortfalls(const ColourSet& colours);
// A preset's name in the user's language; `name` stays the English one.
QString shownName(const ColourPreset& preset);
// The dialog's caption of a colour of the set: "Background Color".
QString rowName(int row);
// "Participant's Font Color on Playable Matches Box Color", as the dialog names the rows.
QString describe(const TextOnGround& pair);

}  // namespace ColourPresets
}  // namespace quillon
