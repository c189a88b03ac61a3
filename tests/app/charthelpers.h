// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting up a chart the way a director would, without the dialogs.
#include "app/chartwindow.h"

#include <QStringList>

namespace quillon {

// The first-round names of a chart, names[0] in lblMain(1), as the player list leaves them.
inline void setPlayers(ChartWindow& chart, const QStringList& names)
{
    std::vector<std::string> firstRound;
    for (const QString& name : names)
        firstRound.push_back(name.toStdString());
    chart.document().setFirstRound(firstRound, chart.model().seeded());
}

}  // namespace quillon
