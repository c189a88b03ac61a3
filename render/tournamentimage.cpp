// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/tournamentimage.h"

#include "render/jpegbuffer.h"
#include "render/chartpainter.h"
#include "render/jpegwriter.h"

#include <QPainter>

namespace quillon {

QImage surfacePicture(const ChartModel& chart)
{
    QImage picture(ChartPainter::surfaceSize(chart), QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    PaintOptions options;
    options.editableCells = true;  // the fields the screen shows as child widgets
    ChartPainter::paint(painter, chart, options);
    return picture;
}

bool writeTournamentImage(const QImage& picture, const QString& path, QString* error)
{
    JpegBuffer buffer;
    if (!buffer.createFromPicture(picture)) {
        if (error)
            *error = QStringLiteral("The picture could not be made.");
        return false;
    }
    return JpegWriter::saveJpeg(buffer, path, kTournamentImageQuality, error);
}

}  // namespace quillon
