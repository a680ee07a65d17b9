#pragma once

#include <QString>
#include <string>

namespace LibrarianText {

// Names from programs, the library and the instrument are shown as Latin-1.
inline QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace LibrarianText
