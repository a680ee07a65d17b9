#pragma once

// Connects the file front ends and the pending edit-buffer actions to the
// services that call them: the library-file dialogs of the snapshot files
// and the receive router's pending-action hook. Start-up calls it once, after
// the instrument link; calling it again changes nothing.
namespace FileFrontEndSetup {

void connect();

} // namespace FileFrontEndSetup
