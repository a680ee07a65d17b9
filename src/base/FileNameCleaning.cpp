/*
 * Replaces path and punctuation characters in a suggested file name with blanks and trims the
 * ends.
 */
#include "base/FileNameCleaning.h"

namespace Additions_Module {

QString checkFileName(const QString& text)
{
    static const QString kReplaced = QStringLiteral("/\\|.,:;");
    QString cleaned = text;
    for (QChar& c : cleaned) {
        if (kReplaced.contains(c))
            c = QLatin1Char(' ');
    }
    return cleaned.trimmed();
}

} // namespace Additions_Module
