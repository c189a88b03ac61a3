/*
 * Turns a chart into a JPEG: surfacePicture paints the whole chart surface, fields included, onto
 * an RGB32 image, and writeTournamentImage copies such a picture into a 24-bit buffer for the JPEG
 * writer at the fixed quality.
 */
#include "tournamentimage.h"

#include "cdibsection.h"
#include "chartpainter.h"
#include "minteljpeglibrary.h"

#include <QPainter>

namespace quillon {

QImage surfacePicture(const ChartModel& chart)
{
    QImage picture(ChartPainter::surfaceSize(chart), QImage::Format_RGB32);
    // A null image, from an empty size or failed allocation, is returned unpainted.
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
    cDIBSection buffer;
    if (!buffer.CreateFromPicture(picture)) {
        if (error)
            *error = QStringLiteral("The picture could not be made.");
        return false;
    }
    // On failure SaveJpeg fills error itself.
    return mIntelJPEGLibrary::SaveJpeg(buffer, path, kTournamentImageQuality, error);
}

}  // namespace quillon
