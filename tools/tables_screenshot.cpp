// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the middle of a 32-player double elimination chart after the first round and match
// 17, with eight tables handed out by Assign Free Tables, to a PNG for the guide:
// tables_screenshot OUT.png
#include "engine/chartoperations.h"
#include "render/chartpainter.h"
#include "render/tournamentimage.h"
#include "tools/screenshottool.h"

#include <QGuiApplication>
#include <QImage>

using namespace quillon;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ChartModel chart = fridayOpen();
    const ChartTemplate& t = chart.chartTemplate();
    ChartOperations::start(chart, DrawMode::Entered, [] { return 0.0; });
    // The first round played, the top seat winning all but every third match.
    for (int k = 1; k <= 16; ++k)
        ChartOperations::press(chart, t.idMain, k % 3 ? 2 * k - 1 : 2 * k, Button::Left);
    chart.setTableCount(8);
    ChartOperations::assignFreeTables(chart);
    // Match 17 over: its label keeps Table 1, which goes on to the losers' side.
    ChartOperations::press(chart, t.idWinner[1], 1, Button::Left);
    ChartOperations::assignFreeTables(chart);

    // From the second losers' round to the winners' second round, the whole first round.
    const ChartLayout& layout = chart.layout();
    const TwipRect left = layout.rect(t.idLoser[2], 1);
    const TwipRect right = layout.rect(t.idWinner[2], 8);
    const TwipRect bottom = layout.rect(t.idLoser[2], 16);  // the loser of match 17, below the first round
    const int margin = 120;
    const QRect crop((left.left - margin) / kTwipsPerPixel, 0,
                     (right.right() - left.left + 2 * margin) / kTwipsPerPixel,
                     (bottom.bottom() + margin) / kTwipsPerPixel);
    return surfacePicture(chart).copy(crop).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
