/*
 * Resolves kPath against the executable's folder and returns it as a local file URL.
 */
#include "shell/HelpPage.h"

#include <QCoreApplication>
#include <QDir>

namespace HelpPage {

QUrl address()
{
    return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kPath)));
}

} // namespace HelpPage
