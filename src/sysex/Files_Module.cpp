/*
 * Implements the type-code file front end. SetFileDial looks the code up in a table of file type,
 * default extension and read limit, stores the extension in DefExt and the suggested name in
 * FILEMANFileName, then lets ShowMeOpen show the dialog, which leaves the chosen path in
 * FILEMANFileName. On open the whole file goes into FILEMANData and F_LOAD hands a copy to the
 * code's loader. On save F_SAVE first builds the bytes into FILEMANData, and the dialog step then
 * writes them. lastFailedRead keeps the outcome of the latest read, so a failure can still be
 * reported after the read step has returned.
 */
#include "sysex/Files_Module.h"

#include "base/DOZ_FileTypes.h"
#include "base/FileNameCleaning.h"
#include "base/Migration_Module.h"
#include "model/InstrumentNumbers.h"
#include "platform/Prompts.h"
#include "platform/WholeFileRead.h"
#include "platform/core/ErrorReport.h"
#include "sysex/FileProblemReport.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/Seq_Module.h"
#include "sysex/formats/FileSizeLimits.h"
#include "sysex/formats/TemplateFileLayout.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cctype>

namespace Files_Module {

namespace {

using namespace FileTypeCode;

// One row of the code table: the code, an accessor that yields the file type (null until the types
// exist), the default extension with its dot, and the read limit.
struct CodedFileType {
    std::int64_t code;
    const FileType* (*type)();
    const char* defaultExtension;
    // The largest file of the type that is read.
    std::int64_t largest;
};

using FileSizeLimits::kLargestAllBanksFile;
using FileSizeLimits::kLargestCollectionFile;

// Six codes have a file type; any other code makes SetFileDial report a failure. Main settings has
// a row but no save or load routine, so its dialog has nothing behind it.
constexpr std::array<CodedFileType, 6> kCodedFileTypes { {
    { kMainSettings, &DOZ_FileTypes::TRZ_MainSettings, ".qvm5_m", kLargestCollectionFile },
    { kAllData, &DOZ_FileTypes::TRZ_AllData, ".qvm5_synth", kLargestAllBanksFile },
    { kSequencerTemplates, &DOZ_FileTypes::TRZ_SequencerTemplates, TemplateFileLayout::kSequencerExtension,
        kLargestCollectionFile },
    { kRawSysex, &DOZ_FileTypes::RawSysex, ".syx", kLargestCollectionFile },
    { kArpTemplates, &DOZ_FileTypes::TRZ_ArpTemplates, TemplateFileLayout::kArpExtension, kLargestCollectionFile },
    { kFilterTemplates, &DOZ_FileTypes::TRZ_FilterTemplates, TemplateFileLayout::kFilterExtension,
        kLargestCollectionFile },
} };

// Only these decide whether a saved path keeps its name; the main-settings
// extension is not among them.
constexpr std::array<const char*, 8> kRecognisedExtensions { ".syx", ".TRZ_program", ".qvm5_bank", ".qvm5_lib",
    TemplateFileLayout::kArpExtension, TemplateFileLayout::kFilterExtension, TemplateFileLayout::kSequencerExtension,
    ".qvm5_synth" };

// Why the last read gave no buffer.
WholeFileRead::Outcome lastFailedRead;

// Linear search; the first row with the code wins, and null means the code is unknown.
const CodedFileType* codedFileType(std::int64_t code)
{
    const auto found = std::find_if(kCodedFileTypes.begin(), kCodedFileTypes.end(),
        [code](const CodedFileType& entry) { return entry.code == code; });
    return found == kCodedFileTypes.end() ? nullptr : &*found;
}

// Lengths must match first, then each byte is compared after tolower; the cast to unsigned char
// keeps negative char values out of tolower.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string nativePath(const QString& chosen)
{
    return Migration_Module::GetFolderPath(Migration_Module::FileItem(chosen)).toStdString();
}

// For example, ".syx" becomes "syx", which is the form the save dialog is given.
std::string withoutDot(const std::string& extension)
{
    return !extension.empty() && extension.front() == '.' ? extension.substr(1) : extension;
}

// The extension rule after a save dialog: only a tail as long as the code's
// own extension is looked at, so a path ending in a recognised extension of
// another length still gets the default one.
bool needsDefaultExtension(const std::string& path)
{
    // For example, with DefExt ".syx" (4 characters), "a.qvm5_synth" has the tail "ynth", which is
    // not recognised, so ".syx" is appended; "a.syx" keeps its name. A path shorter than DefExt
    // always gets the extension.
    if (path.size() < DefExt.size()) {
        return true;
    }
    return !CheckExtensions(path.substr(path.size() - DefExt.size()));
}

// The dialog's own overwrite question covered the name it gave back; a name
// extended after it is asked about here.
bool mayReplace(const std::string& path)
{
    // No question is asked when nothing exists under the extended name.
    const QFileInfo target(QString::fromStdString(path));
    if (!target.exists()) {
        return true;
    }
    // Answering No cancels the whole save, and nothing is written.
    return prompts().askYesNo(
        QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(target.fileName()));
}

std::string bytesToSave(std::int64_t code)
{
    // An empty template list, main settings or an unknown code builds no bytes, so F_SAVE then
    // shows no dialog.
    switch (code) {
    case kAllData:
        return RUD_FileL_Module::Save_Synth_All_Banks();
    case kSequencerTemplates:
        return Seq_Module::SEQ_COL_count != 0 ? RUD_FileL_Module::Save_Sequencer_Templates() : std::string();
    case kRawSysex:
        return RUD_FileL_Module::SaveAllBanksasSysexFile();
    case kArpTemplates:
        return Seq_Module::ARP_COL_count != 0 ? RUD_FileL_Module::Save_Arp_Templates() : std::string();
    case kFilterTemplates:
        return Seq_Module::FLT_COL_count != 0 ? RUD_FileL_Module::Save_Flt_Templates() : std::string();
    default:
        return {};
    }
}

void dispatchLoaded(std::int64_t code, const std::string& bytes, std::int64_t destination)
{
    // A raw SysEx load with a destination other than kToBanks or kToLibrary is read but handed to
    // no loader.
    switch (code) {
    case kAllData:
        RUD_FileL_Module::Load_Synth_All(bytes);
        break;
    case kSequencerTemplates:
        RUD_FileL_Module::Load_Sequencer_Templates(bytes);
        break;
    case kArpTemplates:
        RUD_FileL_Module::Load_Arp_Templates(bytes);
        break;
    case kFilterTemplates:
        RUD_FileL_Module::Load_Flt_Templates(bytes);
        break;
    case kRawSysex:
        if (destination == kToBanks) {
            RUD_FileL_Module::LoadSysexFileToBanks(bytes);
        } else if (destination == kToLibrary) {
            RUD_FileL_Module::LoadSysexFileToLibrary(bytes);
        }
        break;
    default:
        break;
    }
}

} // namespace

void F_LOAD(std::int64_t code, const std::string& suggestedName, std::int64_t destination, std::int64_t /*notRead*/)
{
    // False when the code has no type, the dialog was cancelled, or the file types are missing; no
    // further message is given here.
    if (!SetFileDial(code, kOpen, suggestedName)) {
        return;
    }
    // No buffer means the read failed; the report uses the chosen path and the outcome kept by
    // SetFileDial.
    if (!FILEMANData) {
        FileProblemReport::notRead(RUD_FileL_Module::FILEMANFileName, lastFailedRead);
        return;
    }
    const std::string& bytes = *FILEMANData;
    // Files shorter than 10 bytes, the empty ones included, are dropped silently.
    if (bytes.size() < kShortestLoadedFile) {
        return;
    }
    // A copy: a loader may run the event loop, and a second load from there
    // would replace the module's buffer under it.
    const std::string content = bytes;
    dispatchLoaded(code, content, destination);
}

void F_SAVE(
    std::int64_t code, const std::string& suggestedName, std::int64_t /*notRead*/, const std::string& /*notReadText*/)
{
    // Cleared before the bytes are built, so when nothing is built no earlier path is left behind.
    RUD_FileL_Module::FILEMANFileName.clear();
    std::string bytes = bytesToSave(code);
    if (bytes.empty()) {
        return;
    }
    // The dialog step writes exactly these bytes once a path has been chosen.
    FILEMANData = std::move(bytes);
    SetFileDial(code, kSave, suggestedName);
}

bool SetFileDial(std::int64_t code, std::int64_t direction, const std::string& suggestedName)
{
    const CodedFileType* entry = codedFileType(code);
    if (!entry) {
        ErrorReport::failed("file dialog", "no file type has code " + std::to_string(code));
        return false;
    }
    // The table row exists, but the accessor returns null until the file types have been created.
    const FileType* type = entry->type();
    if (!type) {
        ErrorReport::failed("file dialog", "the file types have not been created");
        return false;
    }
    // DefExt and the suggested name are set before either dialog; a cancelled open leaves the
    // suggested name in FILEMANFileName.
    DefExt = entry->defaultExtension;
    RUD_FileL_Module::FILEMANFileName = suggestedName;
    const std::string typeName = type->displayName.toStdString();

    if (direction == kOpen) {
        RUD_FileL_Module::FILEMANDialogTitle = "Load " + typeName;
        // Emptied before the dialog, so a cancelled open never leaves the bytes of an earlier load
        // behind.
        FILEMANData = std::string();
        if (!ShowMeOpen(kOpen, *type, {})) {
            return false;
        }
        // The read stops at the type's limit; the bytes are moved out before the outcome is kept
        // in lastFailedRead.
        WholeFileRead::Outcome outcome = WholeFileRead::read(RUD_FileL_Module::FILEMANFileName, entry->largest);
        FILEMANData = std::move(outcome.bytes);
        lastFailedRead = std::move(outcome);
        return true;
    }
    if (direction == kSave) {
        RUD_FileL_Module::FILEMANDialogTitle = "Save " + typeName + " As";
        if (!ShowMeOpen(kSave, *type, suggestedName)) {
            return false;
        }
        // With no buffer an empty file is written.
        const std::string& bytes = FILEMANData ? *FILEMANData : std::string();
        const std::string& path = RUD_FileL_Module::FILEMANFileName;
        // A failed write is reported with the path and the error text that Save_File returns.
        const FileWriteResult written = Migration_Module::Save_File(
            QString::fromStdString(path), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (!written) {
            FileProblemReport::notSaved(path, written.error.toStdString());
            return false;
        }
        return true;
    }
    return false;
}

bool ShowMeOpen(std::int64_t direction, const FileType& type, const std::string& suggestedName)
{
    // The title comes from FILEMANDialogTitle, so a direct call shows whatever title SetFileDial
    // set last.
    const QString title = QString::fromStdString(RUD_FileL_Module::FILEMANDialogTitle);
    if (direction == kSave) {
        // The default extension goes to the dialog as well, so that its own
        // overwrite question covers the name a bare name becomes.
        const std::optional<QString> chosen = prompts().saveFile(
            { title, type.filter(), Additions_Module::checkFileName(QString::fromStdString(suggestedName)),
                QString::fromStdString(withoutDot(DefExt)) });
        if (!chosen) {
            return false;
        }
        // For example, a chosen "bank" with DefExt ".syx" becomes "bank.syx", and the user is
        // asked before an existing "bank.syx" is replaced.
        std::string path = nativePath(*chosen);
        // The rule runs on every platform: the dialogs here add no extension
        // to a name that already has one.
        if (needsDefaultExtension(path)) {
            path += DefExt;
            if (!mayReplace(path)) {
                return false;
            }
        }
        RUD_FileL_Module::FILEMANFileName = path;
        return true;
    }
    if (direction == kOpen) {
        const std::optional<QString> chosen
            = prompts().openFile({ title, type.filter(), QString::fromStdString(suggestedName), {} });
        if (!chosen) {
            return false;
        }
        RUD_FileL_Module::FILEMANFileName = nativePath(*chosen);
        return true;
    }
    return false;
}

std::optional<std::string> Load_File(const std::string& path)
{
    // Read with no size limit; the outcome is kept in lastFailedRead just as a dialog open would
    // keep it.
    WholeFileRead::Outcome outcome = WholeFileRead::read(path);
    std::optional<std::string> bytes = std::move(outcome.bytes);
    lastFailedRead = std::move(outcome);
    return bytes;
}

bool CheckExtensions(const std::string& text)
{
    // True when the text equals any of the eight extensions, letter case ignored; a text with
    // extra characters never matches.
    return std::any_of(kRecognisedExtensions.begin(), kRecognisedExtensions.end(),
        [&text](const char* extension) { return sameIgnoringCase(text, extension); });
}

} // namespace Files_Module
