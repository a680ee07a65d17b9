#pragma once

// Connects the firmware updater at start-up: the librarian's "OS Updater"
// hook shows the chooser, and the item is registered by name.
namespace FirmwareSetup {

void connect();

} // namespace FirmwareSetup
