/*
 * Replaces a file's content with the given bytes and reports a short write, failed flush or failed
 * close as false.
 */
#include "plot/qt/file_bytes.h"

#include <QFile>

namespace tarvik {

bool write_file_bytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

}  // namespace tarvik
