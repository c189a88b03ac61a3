// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The JPEG writer: an image buffer to a JPEG file at a given quality.
#include <QString>

namespace quillon {

class JpegBuffer;

namespace jpegwriter {

// Writes the buffer upright to path, or to the file a symbolic link there points at. The new
// picture goes to a temporary file beside the old one and replaces it only when complete,
// keeping the old file's permissions and its access and modification times. On failure the
// old file is as it was and error (when given) holds a description.
bool saveJpeg(const JpegBuffer& image, const QString& path, int quality, QString* error = nullptr);

}  // namespace jpegwriter
}  // namespace quillon
