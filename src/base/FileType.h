#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One document file type: the name the open and save dialogs list it under
// and the extensions that belong to it. Dialog filters and drop targets
// match files by extension only, ignoring letter case.
class FileType {
public:
    QString displayName;
    // Each with its leading dot.
    QStringList extensions;
    QString macType;
    QString macCreator;
    QString mimeType;
    QString conformance;
    bool imported = false;

    // Takes extensions written as one text, separated by ";".
    void setExtensions(const QString& joined);

    // The dialog filter that offers this one type: "Name (*.ext ...)".
    QString filter() const;

    // Whether a file of that path is of this type, by its extension.
    bool accepts(const QString& path) const;
};

// Several file types offered by one dialog. The filter's first entry takes
// every file of any of the types; one entry per type follows, in the order
// the types were joined.
class FileTypeFilter {
public:
    FileTypeFilter() = default;
    // A single type is a filter of its own.
    FileTypeFilter(const FileType& type); // NOLINT(google-explicit-constructor)

    FileTypeFilter& operator+=(const FileType& type);
    friend FileTypeFilter operator+(FileTypeFilter filter, const FileType& type) { return filter += type; }

    // The framework's filter text; a single type gives just its own filter.
    QString text() const;

    // A drop target that was given this filter takes the file when any of
    // the types takes it.
    bool accepts(const QString& path) const;

    // The first extension of the first type, without its dot: what a save
    // dialog adds to a name typed without one.
    QString defaultSuffix() const;

private:
    std::vector<FileType> types_;
};

// Two types joined into one filter.
inline FileTypeFilter operator+(const FileType& first, const FileType& second)
{
    return FileTypeFilter(first) + second;
}
