#pragma once

#include <QUrl>

// The help page, shipped beside the program, that "Help On Line" of the
// main window and of the librarian opens.
namespace HelpPage {

inline constexpr const char* kPath = "help/index.html";

QUrl address();

} // namespace HelpPage
