#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

// The rename dialog for one snapshot: its trimmed name, selected and ready
// to be typed over, and its category, which a click lets the user pick anew.
// OK writes both into the snapshot and refills its row; Cancel changes
// nothing. It is modal to the user but does not block its caller, so it can
// be answered from a test like any window.
class SnapshotRenameDialog : public QDialog {
public:
    static constexpr const char* kTitle = "Rename ";

    // Fills the dialog for snapshot `index` of the store and opens it.
    SnapshotRenameDialog(std::int64_t index, QWidget* parent);

    QLineEdit& NameField() const { return *name_; }
    QPushButton& CategoryButton() const { return *category_; }
    QPushButton& OKButton() const { return *ok_; }
    QPushButton& CancelButton() const { return *cancel_; }

    // OK: the name field and the chosen category go into the snapshot, if
    // it is still one.
    void PushButton2_Action();
    // A click on the category name: the category pop-up.
    void Category_Action();

private:
    void showCategory();

    std::int64_t index_;
    QLineEdit* name_ = nullptr;
    QPushButton* category_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
