#pragma once

#include <QString>
#include <QStringDecoder>
#include <string>

namespace LibrarianText {

// Names from programs, the library and the instrument are shown as Latin-1.
inline QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Category names typed in the librarian are kept as UTF-8; a name that is
// not valid UTF-8 came from a file and is shown as Latin-1.
inline QString categoryName(const std::string& text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return utf8.hasError() ? latin1(text) : decoded;
}

} // namespace LibrarianText
