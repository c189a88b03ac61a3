// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/jpegwriter.h"

#include "render/jpegbuffer.h"
#include "persistence/fileio.h"

#include <turbojpeg.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

namespace quillon::JpegWriter {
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
        return fail(error, QStringLiteral("Failed to initialise the IJL library: ") + QString::fromLocal8Bit(tjGetErrorStr2(nullptr)));
    if (!image.bottomRow())
        return fail(error, QStringLiteral("Failed to save to JPG no image"));

    const QByteArray file = path.toLocal8Bit();
    // Remembered before the file is replaced. Linux keeps no settable creation time, so only
    // the permissions and the access and modification times can go over to the new file.
    struct stat old {};
    const bool replacing = ::stat(file.constData(), &old) == 0 && S_ISREG(old.st_mode);

    unsigned long size = 0;
    // Bottom-up rows with their padding, as the buffer holds them; the picture comes out upright.
    if (tjCompress2(encoder.handle, image.bottomRow(), image.width(), image.bytesPerRow(), image.height(),
                    TJPF_BGR, &encoder.jpeg, &size, TJSAMP_420, quality, TJFLAG_BOTTOMUP) != 0)
        return fail(error, QStringLiteral("Failed to save to JPG ") + QString::fromLocal8Bit(tjGetErrorStr2(encoder.handle)));

    std::string why;
    if (!fileio::writeAtomically(file.toStdString(), std::string(reinterpret_cast<const char*>(encoder.jpeg), size), why))
        return fail(error, QStringLiteral("Failed to save to JPG ") + QString::fromLocal8Bit(why.c_str()));

    if (replacing) {
        const struct timespec times[2] = {old.st_atim, old.st_mtim};
        ::utimensat(AT_FDCWD, file.constData(), times, 0);
        ::chmod(file.constData(), old.st_mode & 07777);
    }
    return true;
}

}  // namespace quillon::JpegWriter
