#pragma once

#include "widgets/ArtPalette.h"

#include <QRgb>
#include <QWidget>
#include <functional>
#include <memory>

class OneShotTimer;
class PhantomBankListClass;
class PhantomListModel;
class PhantomProgListClass;
class QLabel;
class ZubBut;

// The panel of the "Phantom Banks" window: three buttons along the top (the
// phantom view, the factory view, "EDIT"), a status line, the bank list or
// the factory list, and the program list of the bank shown. It keeps no data
// of its own: the collection fills the lists and holds the view flag. The
// lists follow the panel's height; their width stays 445.
class Phantom_control : public QWidget {
public:
    static constexpr int kDesignWidth = 465;
    static constexpr int kDesignHeight = 476;
    static constexpr int kListLeft = 10;
    static constexpr int kListWidth = 445;
    static constexpr int kLabelBTop = 50;
    static constexpr int kLabelHeight = 20;
    static constexpr int kBankRows = 4;
    static constexpr int kBottomGap = 6;
    static constexpr int kAwayLeft = -2000;
    static constexpr int kStatusMs = 1000;
    static constexpr int kFactoryBanks = 5;
    static constexpr QRgb kBackground = 0x0B0B0B;
    static constexpr QRgb kStatText = 0xFFFFFF;
    static constexpr QRgb kLabelText = 0xF7F7F7;
    // The button of the view shown, lit in the lists' highlight.
    static constexpr QRgb kViewShown = ArtPalette::kListHighlight;
    static constexpr QRgb kViewShownCaption = 0x000000;

    // The lists show these models; new ones when none are given.
    Phantom_control(std::shared_ptr<PhantomListModel> bankList, std::shared_ptr<PhantomListModel> programList,
        QWidget* parent = nullptr);
    ~Phantom_control() override;

    // Events to the owner.
    std::function<void()> Switch_Panels;
    std::function<int()> getParentLeft;
    std::function<int()> getParentTop;

    ZubBut& ButPhantomBanks() const { return *butPhantomBanks_; }
    ZubBut& But_Factory() const { return *butFactory_; }
    ZubBut& But_Edit() const { return *butEdit_; }
    QLabel& Stat() const { return *stat_; }
    QLabel& LabelB() const { return *labelB_; }
    QLabel& LabelP() const { return *labelP_; }
    PhantomBankListClass& Combo_Bank() const { return *comboBank_; }
    PhantomBankListClass& FacList() const { return *facList_; }
    PhantomProgListClass& Combo_Prog() const { return *comboProg_; }
    OneShotTimer& TimerStat() const { return *timerStat_; }
    const std::shared_ptr<PhantomListModel>& factoryRows() const { return factoryRows_; }

    // The panel as it opens: the lists handed to the collection, the phantom
    // view, the layout.
    void Event_Open();
    // Shows the phantom view (true) or the factory view (false), in full
    // even when it is shown already.
    void SwitchPhan(bool phantom);
    // Lays labels and lists out for the panel's height.
    void ResizeMe();
    // Shows a message on the status line until 1000 ms after the last one.
    void Combo_Prog_updateStatus(const QString& message);
    void TimerStat_Action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The button of the view shown stays pressed in and lit.
    void markView();
    void FacList_Open();
    void FacList_Change();

    std::shared_ptr<PhantomListModel> bankRows_;
    std::shared_ptr<PhantomListModel> programRows_;
    std::shared_ptr<PhantomListModel> factoryRows_;
    ZubBut* butPhantomBanks_ = nullptr;
    ZubBut* butFactory_ = nullptr;
    ZubBut* butEdit_ = nullptr;
    QLabel* stat_ = nullptr;
    QLabel* labelB_ = nullptr;
    QLabel* labelP_ = nullptr;
    PhantomBankListClass* comboBank_ = nullptr;
    PhantomBankListClass* facList_ = nullptr;
    PhantomProgListClass* comboProg_ = nullptr;
    OneShotTimer* timerStat_ = nullptr;
};
