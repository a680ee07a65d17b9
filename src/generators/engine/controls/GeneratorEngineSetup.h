#pragma once

// Connects the generator engine's link to the preferences folder's whole-file
// helpers and to the pop-up menu service. Start-up calls it once; calling it
// again changes nothing.
namespace GeneratorEngineSetup {

void connect();

} // namespace GeneratorEngineSetup
