#pragma once

#include "widgets/MenuTable.h"

#include <QStringView>
#include <array>
#include <vector>

class MenuEdit;
class MenuHandlers;

// The menu bar of the "Phantom Banks" window: its rows, its commands and the
// items that only the phantom view shows. The bar is made once and handed
// from one window to the next.
namespace PhantomMenus {

inline constexpr const char* kLoadBankFamily = "UserBankBank";
inline constexpr const char* kExportFamily = "ExportBankSyx";
inline constexpr const char* kDumpFamily = "DumptoUserBank";

// The ten items shown only while the phantom view is.
inline constexpr std::array<const char*, 10> kPhantomOnly
    = { "EditPaste", "EditClearBank", "sepMenu0", "sepMenu1", "FileLoadBankFrom", "FileLoadBankCollectionFile",
          "FileSaveBankCollectionFile", "EditNewCollection", "EditAddCurrentProgram", "EditAddIntializedbank" };

const std::vector<MenuTable::Row>& rows();

// The handlers by item name; each makes one call and answers handled.
MenuHandlers& handlers();

// The bar, made on first use; it belongs to no window until one takes it.
MenuEdit& bar();
bool barMade();

// "Bank U-1" .. "Bank F-5" on the three families.
void setBankCaptions();
// Shows or hides the phantom-only items.
void showPhantomItems(bool shown);

} // namespace PhantomMenus
