#pragma once

#include "widgets/CategoryLabelText.h"

#include <QString>
#include <string>

namespace LibrarianText {

// Names from programs, the library and the instrument are shown as Latin-1.
inline QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A category's name as every list and box shows it.
inline QString categoryName(const std::string& text)
{
    return categoryLabelText(text);
}

} // namespace LibrarianText
