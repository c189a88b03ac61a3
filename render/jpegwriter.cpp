// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/jpegwriter.h"

#include "persistence/fileio.h"
#include "render/jpegbuffer.h"

#include <QCoreApplication>

#include <string>
#include <turbojpeg.h>

namespace quillon::jpegwriter {
namespace {

struct Encoder {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    ~Encoder()
    {
        tjFree(jpeg);
        if (handle)
            tjDestroy(handle);
    }
};

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

}  // namespace

bool saveJpeg(const JpegBuffer& image, const QString& path, int quality, QString* error)
{
    Encoder encoder;
    if (!encoder.handle)
        return fail(error,
                    QCoreApplication::translate("quillon::JpegWriter", "Failed to initialise the IJL library: ") +
                        QString::fromLocal8Bit(tjGetErrorStr2(nullptr)));
    if (!image.bottomRow())
        return fail(error, QCoreApplication::translate("quillon::JpegWriter", "Failed to save to JPG no image"));

    unsigned long size = 0;
    // Bottom-up rows with their padding, as the buffer holds them; the picture comes out upright.
    // Every pixel keeps its own colour (4:4:4): a chart is small coloured digits on a plain
    // ground, which shared colour samples smear into the background.
    if (tjCompress2(encoder.handle, image.bottomRow(), image.width(), image.bytesPerRow(), image.height(), TJPF_BGR,
                    &encoder.jpeg, &size, TJSAMP_444, quality, TJFLAG_BOTTOMUP) != 0)
        return fail(error,
                    QCoreApplication::translate("quillon::JpegWriter", "Failed to save to JPG ") +
                        QString::fromLocal8Bit(tjGetErrorStr2(encoder.handle)));

    // Linux keeps no settable creation time, so only the permissions and the access and
    // modification times of a replaced picture can go over to the new one.
    std::string why;
    if (!fileio::writeAtomically(path.toLocal8Bit().toStdString(),
                                 std::string(reinterpret_cast<const char*>(encoder.jpeg), size), why,
                                 fileio::Keep::ModeAndTimes))
        return fail(error,
                    QCoreApplication::translate("quillon::JpegWriter", "Failed to save to JPG ") +
                        QString::fromLocal8Bit(why.c_str()));
    return true;
}

}  // namespace quillon::jpegwriter
