#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <string>

// Category names typed in the librarian are kept as UTF-8; a name that is not
// valid UTF-8 came from an older file and is shown as Latin-1. Every place
// that shows a category's name reads it through here.
inline QString categoryLabelText(const std::string& text)
{
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : decoded;
}
