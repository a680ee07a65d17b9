/*
 * Builds the filter texts for the open and save dialogs from file types and matches paths against
 * the types' extensions. A FileTypeFilter keeps its own copies of the types it was given and
 * builds its text from each type's filter().
 */
#include "base/FileType.h"

namespace {

// Repeated extensions give one pattern: {".a", ".b", ".a"} gives "*.a *.b".
QString patterns(const QStringList& extensions)
{
    QStringList result;
    for (const QString& extension : extensions) {
        const QString pattern = QLatin1Char('*') + extension;
        if (!result.contains(pattern))
            result << pattern;
    }
    return result.join(QLatin1Char(' '));
}

QString entry(const QString& name, const QStringList& extensions)
{
    return name + QStringLiteral(" (") + patterns(extensions) + QLatin1Char(')');
}

} // namespace

void FileType::setExtensions(const QString& joined)
{
    // Empty parts are dropped, so ".x;;.y;" gives {".x", ".y"}.
    extensions = joined.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString FileType::filter() const
{
    return entry(displayName, extensions);
}

bool FileType::accepts(const QString& path) const
{
    for (const QString& extension : extensions) {
        // The path must be longer than the extension, so a path that is only the extension does
        // not match.
        if (path.endsWith(extension, Qt::CaseInsensitive) && path.size() > extension.size())
            return true;
    }
    return false;
}

FileTypeFilter::FileTypeFilter(const FileType& type)
    : types_ { type }
{
}

FileTypeFilter& FileTypeFilter::operator+=(const FileType& type)
{
    types_.push_back(type);
    return *this;
}

QString FileTypeFilter::text() const
{
    if (types_.size() == 1)
        return types_.front().filter();
    QStringList names;
    QStringList extensions;
    QStringList entries;
    for (const FileType& type : types_) {
        names << type.displayName;
        extensions << type.extensions;
        entries << type.filter();
    }
    // With types A (.a) and B (.b) the text is "A, B (*.a *.b);;A (*.a);;B (*.b)"; a filter with
    // no types gives an empty text.
    if (!types_.empty())
        entries.prepend(entry(names.join(QStringLiteral(", ")), extensions));
    return entries.join(QStringLiteral(";;"));
}

bool FileTypeFilter::accepts(const QString& path) const
{
    for (const FileType& type : types_) {
        if (type.accepts(path))
            return true;
    }
    return false;
}

QString FileTypeFilter::defaultSuffix() const
{
    if (types_.empty() || types_.front().extensions.isEmpty())
        return {};
    QString suffix = types_.front().extensions.front();
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return suffix;
}
