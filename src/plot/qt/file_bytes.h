#pragma once
// Pictures and pages are encoded in memory and written to their file in one go, because the
// encoders do not report a write that fails (a full disk loses the end of a PDF silently).
// Here every step of the write is checked.

#include <QByteArray>
#include <QString>

namespace tarvik {

// False when the file cannot be created or any byte of it cannot be written.
bool write_file_bytes(const QString& path, const QByteArray& bytes);

}  // namespace tarvik
