/*
 * Builds the editor's file-type records and gives read access to them. _Initialize creates each
 * record through create, which replaces the owning slot and appends a non-owning pointer to
 * pAllFileTypes. Each accessor returns the pointer held in its slot.
 */
#include "base/DOZ_FileTypes.h"

#include "sysex/formats/TemplateFileLayout.h"

namespace DOZ_FileTypes {

namespace {

void create(
    std::unique_ptr<FileType>& property, const char* displayName, const char* extensions, const char* macCreator = "")
{
    // Replacing the slot destroys any earlier record in it, which is why _Initialize clears
    // pAllFileTypes first.
    property = std::make_unique<FileType>();
    property->displayName = QString::fromLatin1(displayName);
    property->setExtensions(QString::fromLatin1(extensions));
    // Every record gets an empty mac type, MIME type and conformance, is marked imported, and gets
    // a mac creator only where one is passed, as for raw SysEx.
    property->macType.clear();
    property->macCreator = QString::fromLatin1(macCreator);
    property->mimeType.clear();
    property->imported = true;
    property->conformance.clear();
    // The list owns nothing; its pointers stay valid only while the slots are not replaced.
    pAllFileTypes.push_back(property.get());
}

} // namespace

void _Initialize()
{
    // A second call starts the list afresh, so it never names a released
    // record.
    pAllFileTypes.clear();
    create(pTRZ_SingleProgram, "Vovaze AS Program", ".qvm5_prg");
    create(pTRZ_MainSettings, "Vovaze AS  Main Settings", ".qvm5_m");
    create(pTRZ_ProgramBank, "Vovaze AS  Program Bank", ".qvm5_bank");
    create(pTRZ_Library, "Vovaze AS  Program Library", kLibraryExtension);
    create(pRawSysex, "Raw SysEx Data", ".syx", "PE01");
    create(pTRZ_AllData, "Vovaze AS  All Banks Data", ".qvm5_synth");
    create(pTRZ_SequencerTemplates, TemplateFileLayout::kSequencerFileType, TemplateFileLayout::kSequencerExtension);
    create(pTRZ_FilterTemplates, TemplateFileLayout::kFilterFileType, TemplateFileLayout::kFilterExtension);
    create(pTRZ_ArpTemplates, TemplateFileLayout::kArpFileType, TemplateFileLayout::kArpExtension);
    create(pBankCollection, "Vovaze AS Bank Collection", ".qvm5_bankcol");
    // This record carries two extensions separated by ";", passed to setExtensions as a single
    // string.
    create(pVovazeASBanks, "Vovaze AS Banks", ".qvm5_bank;.syx");
}

// Each accessor returns the record without ownership; a pointer taken before a later _Initialize
// no longer names a live record.
const FileType* TRZ_SingleProgram()
{
    return pTRZ_SingleProgram.get();
}

const FileType* TRZ_MainSettings()
{
    return pTRZ_MainSettings.get();
}

const FileType* TRZ_ProgramBank()
{
    return pTRZ_ProgramBank.get();
}

const FileType* TRZ_Library()
{
    return pTRZ_Library.get();
}

const FileType* RawSysex()
{
    return pRawSysex.get();
}

const FileType* TRZ_AllData()
{
    return pTRZ_AllData.get();
}

const FileType* TRZ_SequencerTemplates()
{
    return pTRZ_SequencerTemplates.get();
}

const FileType* TRZ_FilterTemplates()
{
    return pTRZ_FilterTemplates.get();
}

const FileType* TRZ_ArpTemplates()
{
    return pTRZ_ArpTemplates.get();
}

const FileType* BankCollection()
{
    return pBankCollection.get();
}

const FileType* VovazeASBanks()
{
    return pVovazeASBanks.get();
}

} // namespace DOZ_FileTypes
