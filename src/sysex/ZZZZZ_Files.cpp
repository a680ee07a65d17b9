/*
 * Gives callers whole-file reads and writes. A read failure becomes an exception carrying the path
 * and the reason, and a write failure is shown to the user and returned as false.
 */
#include "sysex/ZZZZZ_Files.h"

#include "platform/WholeFile.h"
#include "platform/WholeFileRead.h"
#include "sysex/FileProblemReport.h"

#include <QByteArray>
#include <stdexcept>

namespace ZZZZZ {

std::string Open_File(const std::string& path)
{
    WholeFileRead::Outcome outcome = WholeFileRead::read(path);
    if (!outcome.bytes) {
        // A missing file arrives with empty bytes and passes; only an existing file that cannot be
        // read throws.
        throw std::runtime_error("\"" + path + "\" could not be read: " + outcome.error);
    }
    return std::move(*outcome.bytes);
}

bool Save_Settings(const std::string& path, std::string_view bytes)
{
    const FileWriteResult result = WholeFile::write(
        QString::fromStdString(path), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!result) {
        FileProblemReport::notSaved(path, result.error.toStdString());
        return false;
    }
    return true;
}

} // namespace ZZZZZ
