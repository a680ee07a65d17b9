#pragma once

#include "base/QuitSavesLink.h"

#include <QString>
#include <functional>

namespace Migration_Module {

// Adds a save that the quit sequence runs after the preferences, in the
// order added, its failure joining the others: the stores of windows that
// were created during the run. `step` names it in the error log.
void addQuitSave(const QString& step, std::function<QuitSavesLink::Outcome()> save);

} // namespace Migration_Module
