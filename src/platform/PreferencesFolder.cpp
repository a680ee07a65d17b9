/*
 * Builds each path from root on every call, so redirectRoot takes effect at once, and sends saves,
 * loads and setting aside to WholeFile, saves only after ensureExists has made the folder.
 * removeLeftoverTemporaries scans the folder for names shaped like an interrupted save of a listed
 * store or of its kept-aside copy, and deletes them.
 */
#include "platform/PreferencesFolder.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace PreferencesFolder {

namespace {
QString& redirectedRoot()
{
    // Empty means not redirected, and root falls back to the standard per-user configuration
    // location.
    static QString redirected;
    return redirected;
}
} // namespace

QString root()
{
    if (!redirectedRoot().isEmpty())
        return redirectedRoot();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString redirectRoot(const QString& newRoot)
{
    QString previous = redirectedRoot();
    redirectedRoot() = newRoot;
    return previous;
}

QString path()
{
    return root() + QLatin1Char('/') + QLatin1String(kFolderName);
}

QString filePath(const QString& name)
{
    return path() + QLatin1Char('/') + name;
}

FileWriteResult ensureExists()
{
    const QString folder = path();
    // An existing folder needs no mkpath, which would also create any missing parent folders.
    if (QFileInfo(folder).isDir())
        return FileWriteResult::success();
    if (!QDir().mkpath(folder))
        return FileWriteResult::failure(QStringLiteral("The folder \"%1\" cannot be created.").arg(folder));
    return FileWriteResult::success();
}

FileWriteResult save(const QString& name, const QByteArray& content)
{
    // A folder failure is returned as it is, so its message names the folder rather than the file.
    if (FileWriteResult folder = ensureExists(); !folder)
        return folder;
    return WholeFile::write(filePath(name), content);
}

FileWriteResult save(const QString& name, const ContentWriter& content)
{
    if (FileWriteResult folder = ensureExists(); !folder)
        return folder;
    return WholeFile::write(filePath(name), content);
}

QByteArray load(const QString& name)
{
    return WholeFile::read(filePath(name));
}

FileWriteResult keepAsideAsBad(const QString& name)
{
    return WholeFile::keepAsideAsBad(filePath(name));
}

QString keptAsidePlace(const QString& name)
{
    // The name with WholeFile::kBadSuffix appended, and the folder in the system's own separators,
    // e.g. backslashes on Windows.
    return QStringLiteral("\"%1%2\" in \"%3\"")
        .arg(name, QLatin1String(WholeFile::kBadSuffix), QDir::toNativeSeparators(path()));
}

int removeLeftoverTemporaries(const QStringList& stores)
{
    // The temporary name of an atomic save: the final name, a dot and six
    // letters or digits.
    constexpr qsizetype kRandomPart = 6;
    const auto temporaryOf = [&](const QString& file) {
        // Needs a character before the dot: "x.dat.a1B2c3" splits into base "x.dat" and random
        // part "a1B2c3".
        if (file.size() <= kRandomPart + 1 || file[file.size() - kRandomPart - 1] != QLatin1Char('.'))
            return false;
        const QString base = file.left(file.size() - kRandomPart - 1);
        // The base must be a listed store, or a listed store with the bad suffix added.
        if (!stores.contains(base)
            && !(base.endsWith(QLatin1String(WholeFile::kBadSuffix))
                && stores.contains(base.chopped(static_cast<qsizetype>(qstrlen(WholeFile::kBadSuffix))))))
            return false;
        for (qsizetype i = file.size() - kRandomPart; i < file.size(); ++i) {
            const QChar c = file[i];
            // isLetterOrNumber also accepts non-ASCII letters, so the code is capped at 127 to
            // allow only ASCII.
            if (c.unicode() > 127 || !c.isLetterOrNumber())
                return false;
        }
        return true;
    };
    int removed = 0;
    const QDir folder(path());
    // Hidden files are listed too; symbolic links are left out, so a link is never removed.
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        // Only files actually removed are counted; a failed removal is passed over.
        if (temporaryOf(file) && QFile::remove(folder.filePath(file)))
            ++removed;
    }
    return removed;
}

} // namespace PreferencesFolder
