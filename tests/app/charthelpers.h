// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting up a chart the way a director would, without the dialogs.
#include "app/chartwindow.h"

#include <QStringList>

namespace quillon {

// The first-round names of a chart, names[0] in lblMain(1), as the player list leaves them.
inline void setPlayers(ChartWindow& chart, const QStringList& names)
{
    ChartModel& model = chart.model();
    chart.document().recordEdit(QStringLiteral("Player List"), [&] {
        for (int i = 0; i < names.size(); ++i)
            model.setText(model.chartTemplate().idMain, i + 1, names[i].toStdString());
    });
}

}  // namespace quillon
