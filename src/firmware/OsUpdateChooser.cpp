#include "firmware/OsUpdateChooser.h"

#include "base/DOZ_FileTypes.h"
#include "base/FileType.h"
#include "firmware/OsUpdateTransfer.h"
#include "midi/MIDI_Module.h"
#include "model/SynthName.h"
#include "platform/HandlerGuard.h"
#include "platform/Prompts.h"
#include "platform/WholeFileRead.h"
#include "sysex/FileProblemReport.h"
#include "sysex/Files_Module.h"
#include "sysex/RUD_FileL_Module.h"
#include "transfer/ModalShow.h"
#include "transfer/TransferStyle.h"
#include "transfer/core/FirmwareImage.h"

#include <QPointer>
#include <QPushButton>

namespace {

QPointer<OsUpdateChooser> instance;

constexpr const char* kTooLarge = "is too large for an update. Nothing was sent.";
constexpr const char* kNotSysex = "is not a SysEx file. Nothing was sent.";
constexpr const char* kEmpty = "is empty. Nothing was sent.";

// The file is named: the user may have picked the wrong one of several.
void refuse(const std::string& path, const QString& why)
{
    prompts().message(QStringLiteral("\"%1\" %2").arg(QString::fromStdString(path), why));
}

QString instrumentDataRefusal(const FirmwareImage::InstrumentData& data)
{
    return QStringLiteral("is not an operating-system update: it holds %1 of the %2. Sending it would overwrite "
                          "what the instrument holds. Nothing was sent.")
        .arg(QString::fromStdString(FirmwareImage::describe(data)), QString::fromLatin1(NewLibrary_Module::SYNTH_NAME));
}

QString foreignQuestion()
{
    return QStringLiteral("This file does not look like an update for the %1. Send it anyway?")
        .arg(QString::fromLatin1(NewLibrary_Module::SYNTH_NAME));
}

} // namespace

OsUpdateChooser::OsUpdateChooser()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("OS Update"));
    setFixedSize(kWidth, kHeight);
    TransferStyle::applyPanel(*this);

    open_ = TransferStyle::button(this, QStringLiteral("OS Update From File..."), { 32, 39, 211, 20 });
    cancel_ = TransferStyle::button(this, QStringLiteral("Cancel"), { 264, 38, 75, 20 });

    connect(open_, &QPushButton::clicked, this,
        [this] { HandlerGuard::run("OS update file", [this] { PushBut_Action(); }); });
    connect(cancel_, &QPushButton::clicked, this, [this] { close(); });
}

bool OsUpdateChooser::exists()
{
    return !instance.isNull();
}

void OsUpdateChooser::showModal()
{
    ModalShow::run(ADOSUP());
}

void OsUpdateChooser::done(int result)
{
    // Closed is gone: the next use builds the chooser anew.
    if (instance == this)
        instance.clear();
    QDialog::done(result);
}

void OsUpdateChooser::showEvent(QShowEvent* event)
{
    // The caption as the instrument's users know it.
    setWindowTitle(QString::fromLatin1(NewLibrary_Module::SYNTH_NAME) + QStringLiteral(" OD Update"));
    QDialog::showEvent(event);
}

void OsUpdateChooser::PushBut_Action()
{
    const FileType* type = DOZ_FileTypes::RawSysex();
    if (!type)
        return;
    // The file front end's dialog step alone: its raw SysEx limit is not the
    // updater's, and the size is checked before a byte is read.
    RUD_FileL_Module::FILEMANDialogTitle = "Load " + type->displayName.toStdString();
    Files_Module::FILEMANData = std::string();
    if (!Files_Module::ShowMeOpen(Files_Module::kOpen, *type, {}))
        return;
    const std::string path = RUD_FileL_Module::FILEMANFileName;
    if (WholeFileRead::regularFileSize(path).value_or(0) > FirmwareImage::kLargestFile) {
        refuse(path, QString::fromLatin1(kTooLarge));
        return;
    }
    const WholeFileRead::Outcome read = WholeFileRead::read(path, FirmwareImage::kLargestFile);
    Files_Module::FILEMANData = read.bytes;
    if (!read.bytes) {
        FileProblemReport::notRead(path, read);
        return;
    }
    // Said, unlike a cancelled dialog: the user chose this file and would
    // otherwise wonder why nothing opened.
    if (read.bytes->empty()) {
        refuse(path, QString::fromLatin1(kEmpty));
        return;
    }
    FirmwareImage::InstrumentData data;
    switch (FirmwareImage::check(*read.bytes, &data)) {
    case FirmwareImage::Verdict::NotSysex:
        refuse(path, QString::fromLatin1(kNotSysex));
        return;
    case FirmwareImage::Verdict::InstrumentData:
        // Refused outright: a bank file picked by mistake would replace a
        // bank of the instrument's programs, and no update holds one.
        refuse(path, instrumentDataRefusal(data));
        return;
    case FirmwareImage::Verdict::ForeignSysex:
        if (!prompts().askYesNo(foreignQuestion()))
            return;
        break;
    case FirmwareImage::Verdict::Update:
        break;
    }
    MIDI_Module::SYSEXSTR = *read.bytes;
    OsUpdateTransfer::showModal();
    close();
}

OsUpdateChooser& ADOSUP()
{
    if (!instance)
        instance = new OsUpdateChooser();
    return *instance;
}
