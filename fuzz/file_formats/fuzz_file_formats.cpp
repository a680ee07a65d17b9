// Feeds arbitrary bytes to the readers of the program data files. The first
// byte chooses the reader; the rest is the file's content. After every input
// each reader has either applied whole programs or changed nothing: every
// filled bank slot, the edit buffer, every snapshot and every template holds
// one 1024-byte image, the split never holds more bytes than it was given,
// and what a reader took in writes back out as it came.

#include "RecordingBankLoader.h"
#include "common/ClosingPrompts.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"
#include "model/ProgramImageCheck.h"
#include "platform/PreferencesFolder.h"
#include "platform/Prompts.h"
#include "sysex/QSnapShots.h"
#include "sysex/RUD_FileL_Module.h"
#include "sysex/Seq_Module.h"
#include "sysex/formats/DefaultBanks.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/TaggedContainer.h"
#include "sysex/formats/TaggedContainerLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// Stands in for the Bank Loader window for the whole run: the readers only
// hand it what they found.
RecordingBankLoader& bankLoader()
{
    static RecordingBankLoader loader;
    return loader;
}

constexpr std::size_t kImageSize = 1024;

enum Reader : std::uint8_t {
    kBankCopies,
    kAllBanks,
    kRawSysex,
    kSingleProgram,
    kSnapshots,
    kSequencerTemplates,
    kArpTemplates,
    kFilterTemplates,
    kUnpack,
    kReaders
};

ClosingPrompts closingPrompts;

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

bool whole(const std::shared_ptr<TZ_program>& program)
{
    return program && program->Data && program->Data->size() == kImageSize;
}

void checkCollection(const std::vector<std::shared_ptr<TZ_program>>& collection, std::int64_t count)
{
    require(count >= 0 && static_cast<std::size_t>(count) == collection.size());
    for (const auto& program : collection) {
        require(whole(program));
    }
}

void checkBanks()
{
    for (std::size_t bank = 0; bank < 10; ++bank) {
        for (std::size_t program = 0; program < 99; ++program) {
            require(whole(Declaration_Module::QVM_PROG[bank][program]));
        }
    }
    const auto& edit = Declaration_Module::EVL_EDIT;
    require(edit.Data && edit.Data->size() == kImageSize);
}

// What the templates of one family took in writes out as the payload it came
// from, cut to whole images.
void checkTemplates(std::string_view content, const std::vector<std::shared_ptr<TZ_program>>& collection,
    std::int64_t count, std::string_view start, std::string_view end, std::string (*save)())
{
    checkCollection(collection, count);
    const std::optional<std::string> payload = TaggedContainer::extractImages(start, end, content);
    const std::size_t images = payload ? payload->size() / kImageSize : 0;
    require(static_cast<std::size_t>(count) == images);
    const std::string written = save();
    require(written.size() == TaggedContainerLayout::containerLength(images));
    if (images > 0) {
        require(written.compare(start.size(), images * kImageSize, *payload, 0, images * kImageSize) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Damaged-copy handling keeps files aside; it must never touch a real
    // preferences folder.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "as1-fuzz-file-formats";
    std::filesystem::create_directories(root);
    PreferencesFolder::redirectRoot(QString::fromStdString(root.string()));
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    DefaultBanks::install(std::nullopt);
    installPrompts(&closingPrompts);
    RUD_FileL_Module::PreLoad_App({});
    RUD_FileL_Module::PreLoad_Factory({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    bankLoader().clear();
    QSnapShots::SnapPrg.clear();
    QSnapShots::SnapPrgCount = 0;
    Seq_Module::SEQ_COL.clear();
    Seq_Module::SEQ_COL_count = 0;
    Seq_Module::ARP_COL.clear();
    Seq_Module::ARP_COL_count = 0;
    Seq_Module::FLT_COL.clear();
    Seq_Module::FLT_COL_count = 0;

    switch (data[0] % kReaders) {
    case kBankCopies: {
        using namespace TaggedContainerLayout;
        for (const auto& [start, end] : { std::pair { kBankDataStart, kBankDataEnd },
                 std::pair { kLibraryStart, kLibraryEnd }, std::pair { kFilterTemplatesStart, kFilterTemplatesEnd } }) {
            const std::string payload = RUD_FileL_Module::GET_DATA_FROM_FILE(start, end, content);
            require(payload.size() + kFramingLength <= content.size() || payload.empty());
        }
        // The next bit of the choosing byte picks the copy.
        const bool user = ((data[0] / kReaders) & 1) == 0;
        if (user) {
            RUD_FileL_Module::PreLoad_App(content);
        } else {
            RUD_FileL_Module::PreLoad_Factory(content);
        }
        checkBanks();
        // A copy that was taken is written back exactly.
        const std::optional<std::string> copy = TaggedContainer::extractImages(kBankDataStart, kBankDataEnd, content);
        if (copy && copy->size() == 506880) {
            require((user ? RUD_FileL_Module::FormatUserBanks() : RUD_FileL_Module::FormatFactory()) == *copy);
        }
        break;
    }
    case kAllBanks: {
        const bool opened = RUD_FileL_Module::Load_Synth_All(content);
        const auto& calls = bankLoader().calls();
        require(calls.size() == (opened ? 1u : 0u));
        require(!opened || calls[0].data.size() == 506880);
        checkBanks();
        break;
    }
    case kRawSysex: {
        const std::int64_t found = RUD_FileL_Module::SortSysexFile(content);
        std::size_t bytes = 0;
        for (const std::string& message : *RUD_FileL_Module::SysexCol) {
            require(message.size() >= 2 && message.front() == '\xF0' && message.back() == '\xF7');
            bytes += message.size();
        }
        require(static_cast<std::size_t>(found) == RUD_FileL_Module::SysexCol->size());
        require(bytes <= content.size());
        const bool opened = RUD_FileL_Module::LoadSysexFileToBanks(content);
        require(bankLoader().calls().size() == (opened ? 1u : 0u));
        break;
    }
    case kSingleProgram: {
        const TZ_program::Image before = *Declaration_Module::EVL_EDIT.Data;
        const bool loaded = RUD_FileL_Module::Load_Program_Single_File(content);
        checkBanks();
        require(loaded || *Declaration_Module::EVL_EDIT.Data == before);
        // Only a program of the instrument is ever taken from a file.
        require(!loaded || ProgramImageCheck::isInstrumentProgram(*Declaration_Module::EVL_EDIT.Data));
        break;
    }
    case kSnapshots: {
        const bool read = RUD_FileL_Module::Load_Snap_File(content);
        checkCollection(QSnapShots::SnapPrg, QSnapShots::SnapPrgCount);
        require(read || QSnapShots::SnapPrgCount == 0);
        const std::string written = RUD_FileL_Module::Save_Snap_File_Data();
        require(written.size()
            == (QSnapShots::SnapPrgCount == 0
                    ? 0
                    : TaggedContainerLayout::containerLength(static_cast<std::size_t>(QSnapShots::SnapPrgCount))));
        break;
    }
    case kSequencerTemplates:
        RUD_FileL_Module::Load_Sequencer_Templates(content);
        checkTemplates(content, Seq_Module::SEQ_COL, Seq_Module::SEQ_COL_count,
            TaggedContainerLayout::kSequencerTemplatesStart, TaggedContainerLayout::kSequencerTemplatesEnd,
            &RUD_FileL_Module::Save_Sequencer_Templates);
        break;
    case kArpTemplates:
        RUD_FileL_Module::Load_Arp_Templates(content);
        checkTemplates(content, Seq_Module::ARP_COL, Seq_Module::ARP_COL_count,
            TaggedContainerLayout::kArpTemplatesStart, TaggedContainerLayout::kArpTemplatesEnd,
            &RUD_FileL_Module::Save_Arp_Templates);
        break;
    case kFilterTemplates:
        RUD_FileL_Module::Load_Flt_Templates(content);
        checkTemplates(content, Seq_Module::FLT_COL, Seq_Module::FLT_COL_count,
            TaggedContainerLayout::kFilterTemplatesStart, TaggedContainerLayout::kFilterTemplatesEnd,
            &RUD_FileL_Module::Save_Flt_Templates);
        break;
    case kUnpack: {
        const std::string image = RUD_Zip::UnPackData(content);
        require(image.empty() || image.size() == kImageSize);
        if (!image.empty()) {
            // Packing what was unpacked gives the message's data bytes back,
            // each cut to seven bits.
            const std::string packed = RUD_Zip::PackData(image);
            require(packed.size() == 1171);
            require(RUD_Zip::UnPackData(std::string(content.substr(0, content.size() - 1171 - 1)) + packed + "\xF7")
                == image);
        }
        break;
    }
    default:
        break;
    }
    return 0;
}
