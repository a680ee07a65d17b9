#pragma once

#include <QComboBox>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The program search box: an editable combo box whose list holds the names
// of the 990 bank programs and whose inline completion completes typed text
// to a whole name. A text equal to a name (any letter case, untrimmed) or a
// list choice selects that program at once.
class VIMSearchCombo : public QComboBox {
public:
    static constexpr const char* kBankPrograms = "4";

    explicit VIMSearchCombo(QWidget* parent = nullptr);

    // Fills the list for the mode; "4", the programs of the ten banks in
    // bank order, is the only one. Empties the text.
    void PREPARESEARCH(const std::string& mode);
    // Selects the program of the row and raises FOUND; -1 does nothing.
    void SEARCH(std::int64_t row);
    // The first row whose name equals the text, or -1.
    std::int64_t FindSelected(const std::string& text) const;
    // Whether some name begins with the text (any letter case).
    bool CanMatch(const std::string& text) const;

    std::vector<std::int64_t> ENO;
    std::vector<std::string> ITEMZ;
    std::string SearchMode;
    std::int64_t ListUBound = -1;

    // Raised to the host.
    std::function<void(std::int64_t bank, std::int64_t program, const std::string& name)> FOUND;
    std::function<void()> CloseIt;
    // After an edit that selected nothing: true when no name can match the
    // text however it goes on, false while it is empty or begins a name.
    std::function<void(bool nothingMatches)> NOTFOUND;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rowChosen(std::int64_t row);
    void textChanged(const QString& text);

    QString handledText_;
};
