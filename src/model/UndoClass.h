#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One remembered edit: what kind, which target, the value before it, and the
// text the Edit menu names it by.
struct UndoRecord {
    std::int64_t Type = 0;
    std::int64_t Target = 0;
    std::int64_t Value = 0;
    std::string Text;
};

// An undo stack. So far only what the program display needs: emptying the
// stack and telling the Edit menu that nothing is left to undo or redo.
class UndoClass {
public:
    static constexpr const char* kCannotUndo = "Can't Undo ";
    static constexpr const char* kCannotRedo = "Can't Redo ";

    // Where the Edit menu's Undo and Redo texts go; the main window installs
    // them. Until a menu exists there is no text to set.
    static inline std::function<void(const std::string&)> setUndoCaption;
    static inline std::function<void(const std::string&)> setRedoCaption;

    // Empties the stack and sets the Edit menu's texts to "Can't Undo " and
    // "Can't Redo ".
    void ResetTotal();

    std::size_t Count() const { return Records.size(); }

    // Oldest first; the top record is the last.
    std::vector<UndoRecord> Records;
};

namespace DI1_Module {

// The voice page's parameter undo stack; exists from the start.
inline UndoClass UNDO_PAR;

} // namespace DI1_Module
