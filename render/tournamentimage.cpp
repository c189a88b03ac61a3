// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/tournamentimage.h"

#include "persistence/fileio.h"
#include "render/chartpainter.h"
#include "render/jpegbuffer.h"
#include "render/jpegwriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace quillon {

QSize pictureSize(const ChartModel& chart, double scale)
{
    const QSize surface = ChartPainter::surfaceSize(chart);
    // Exact comparison on purpose: at scale 1 the surface size comes back untouched, with no
    // rounding through double.
    if (scale == 1.0)
        return surface;
    // Each side is rounded to the nearest pixel. For example, a 1001 x 700 surface at scale 0.5
    // gives lround(500.5) = 501 by lround(350.0) = 350, so the image holds the whole scaled
    // drawing.
    return QSize(static_cast<int>(std::lround(surface.width() * scale)),
                 static_cast<int>(std::lround(surface.height() * scale)));
}

void paintPicture(QPainter& painter, const ChartModel& chart, double scale)
{
    // The save and restore keep the scale inside this call, so a caller's painter comes back with
    // the transform it had.
    painter.save();
    // Scaled as a whole rather than laid out again, so a larger picture is the same
    // drawing with sharper text and lines, never a different arrangement.
    if (scale != 1.0)
        painter.scale(scale, scale);
    PaintOptions options;
    // With this set, the fields the screen puts on top as widgets are painted into the drawing
    // itself, so the picture shows their texts.
    options.editableCells = true;  // the fields the screen shows as child widgets
    ChartPainter::paint(painter, chart, options);
    painter.restore();
}

QImage surfacePicture(const ChartModel& chart, double scale)
{
    QImage picture(pictureSize(chart, scale), QImage::Format_RGB32);
    // A size too large to allocate gives a null image; it is returned as it is, so callers test
    // isNull() rather than painting into nothing.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    paintPicture(painter, chart, scale);
    return picture;
}

bool writeTournamentImage(const QImage& picture, const QString& path, QString* error)
{
    JpegBuffer buffer;
    // Encoding failures from the JPEG buffer come back as the same translated message the PNG path
    // gives.
    if (!buffer.createFromPicture(picture)) {
        if (error)
            *error = QCoreApplication::translate("quillon::TournamentImage", "The picture could not be made.");
        return false;
    }
    return jpegwriter::saveJpeg(buffer, path, kTournamentImageQuality, error);
}

bool writePngImage(const QImage& picture, const QString& path, QString* error)
{
    QBuffer png;
    // The PNG is first encoded whole into memory, so nothing reaches the file unless encoding
    // succeeded.
    png.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&png, "PNG")) {
        if (error)
            *error = QCoreApplication::translate("quillon::TournamentImage", "The picture could not be made.");
        return false;
    }
    std::string why;
    // The path goes through the local 8-bit encoding for fileio; on failure its reason text
    // becomes the error.
    if (!fileio::writeAtomically(path.toLocal8Bit().toStdString(), png.data().toStdString(), why)) {
        if (error)
            *error = QString::fromLocal8Bit(why.c_str());
        return false;
    }
    return true;
}

}  // namespace quillon
