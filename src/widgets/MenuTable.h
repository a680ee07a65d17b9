#pragma once

#include "model/ProgramPlaceTexts.h"

#include <QKeySequence>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The content of the main window's menu bar, menu by menu from left to
// right, each menu followed by its entries in order and each submenu by its
// own entries. The bar is built from these rows and from nothing else.
namespace MenuTable {

enum class Kind { Menu, Submenu, Separator, Item };

// Where an entry sits: a menu of the bar, an entry of a menu, an entry of a
// submenu, or an entry of a submenu inside a submenu.
enum class Level { Bar, Menu, Submenu, Nested };

// The two application-menu items (About, Preferences) and the quit item are
// placed by the platform where it has an application menu; elsewhere they
// stay where the rows put them.
enum class Role { Plain, About, Preferences, Quit };

inline constexpr std::int64_t kNoIndex = -1;
inline constexpr std::int64_t kFamilySize = Vozavor_DI1_Module::kBankCount;
// Banks 0..4 are the user banks, 5..9 the factory banks.
inline constexpr std::int64_t kFirstFactoryBank = Vozavor_DI1_Module::kUserBankCount;

// The four families: ten items each, sharing one name and told apart by
// their index, which is the bank number.
inline constexpr const char* kLoadBankFamily = "Load_ProgramBank";
inline constexpr const char* kSaveBankFamily = "Save_ProgramBank";
inline constexpr const char* kReceiveBankFamily = "Receive_ProgramBank";
inline constexpr const char* kTransmitBankFamily = "Transmit_ProgramBank";

struct Row {
    Kind kind;
    Level level;
    std::string name;
    std::string caption;
    // In the table's own notation ("Cmd+Shift+Option+L"), or empty.
    std::string shortcut;
    // 0..9 for a family item, kNoIndex otherwise.
    std::int64_t index = kNoIndex;
    Role role = Role::Plain;
};

const std::vector<Row>& rows();

// "Program Bank U-1" .. "Program Bank U-5", "Program Bank F-1" .. "Program
// Bank F-5".
std::string familyCaption(std::int64_t index);

// The key sequence of a shortcut in the table's notation: "Cmd" is the
// command key (Ctrl outside macOS), "Option" is Alt, and "Control" is the
// Control key on macOS and Ctrl+Alt elsewhere, so that "Cmd+B" and
// "Control+B" stay two shortcuts. An empty notation gives no sequence.
QKeySequence keySequence(std::string_view notation);

} // namespace MenuTable
