#pragma once
// The JPEG writer: an image buffer to a JPEG file at a given quality.
#include <QString>

namespace quillon {

class cDIBSection;

namespace mIntelJPEGLibrary {

// Writes the buffer upright to path. The new picture goes to a temporary file beside the
// old one and replaces it only when complete, keeping the old file's permissions and its
// access and modification times. On failure the old file is as it was and error (when
// given) holds a description.
bool SaveJpeg(const cDIBSection& image, const QString& path, int quality, QString* error = nullptr);

}  // namespace mIntelJPEGLibrary
}  // namespace quillon
