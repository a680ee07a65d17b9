#pragma once

// Makes the Bank Loader window the one every bank-level load reaches: the
// file front end's loads, the main window's load commands and the named
// command "Load All", and the library's copies from the loader's list.
namespace BankLoaderSetup {

void connect();

} // namespace BankLoaderSetup
