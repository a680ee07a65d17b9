#pragma once

#include <QString>

// The cleaner of suggested file names, apart from the drawing helpers of the
// same module, so that the file dialogs of the services need no screen side.
namespace Additions_Module {

// Each of "/", "\", "|", ".", ",", ":" and ";" becomes a blank, then white
// space is removed at both ends: " a|b,c " gives "a b c".
QString checkFileName(const QString& text);

} // namespace Additions_Module
