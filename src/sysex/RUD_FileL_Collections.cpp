// The snapshot library file and the template files and stores.
#include "sysex/RUD_FileL_Module.h"

#include "platform/core/ErrorReport.h"
#include "sysex/FileHooks.h"
#include "sysex/QSnapShots.h"
#include "sysex/ReentryGuard.h"
#include "sysex/Seq_Module.h"
#include "sysex/formats/SnapshotFileLayout.h"
#include "sysex/formats/TaggedContainer.h"
#include "sysex/formats/TemplateFileLayout.h"

#include <algorithm>
#include <memory>

namespace RUD_FileL_Module {

namespace {

using Image = TZ_program::Image;
using TemplateFileLayout::Family;
using Collection = std::vector<std::shared_ptr<TZ_program>>;

// The valid entries of a collection: the first `count`, as far as they exist.
std::vector<const Image*> imagesOf(const Collection& collection, std::int64_t count, const char* what)
{
    // The count is clamped to 0 and the collection size, so a negative count gives no entries and
    // a count of 5 over 3 entries gives 3.
    const auto valid
        = static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(collection.size())));
    std::vector<const Image*> images;
    images.reserve(valid);
    for (std::size_t k = 0; k < valid; ++k) {
        const auto& program = collection[k];
        // An entry is refused when the program is missing, holds no image, or holds an image that
        // is not exactly kImageLength bytes.
        if (!program || !program->Data || program->Data->size() != TaggedContainerLayout::kImageLength) {
            // Written anyway it would shift every record behind it.
            ErrorReport::failed(
                std::string(what) + " " + std::to_string(k) + " is not written", "it holds no whole program");
            // The null keeps position k, so entry k of the result still matches entry k of the
            // collection; Save_Snap_File_Data relies on these nulls to tell a list with nothing
            // writable.
            images.push_back(nullptr);
            continue;
        }
        images.push_back(&*program->Data);
    }
    return images;
}

void loadTemplatesData(Family family, std::string_view payload)
{
    // Each image split from the payload is handed to Seq_Module::addTemplate in payload order.
    for (const Image& image : TaggedContainer::splitImages(payload)) {
        Seq_Module::addTemplate(family, image);
    }
}

bool loadTemplates(Family family, std::string_view content)
{
    const TemplateFileLayout::Markers markers = TemplateFileLayout::markersOf(family);
    // The markers depend on the family, so content framed for one family yields no payload when
    // read as another.
    const std::optional<std::string> payload = TaggedContainer::extractImages(markers.start, markers.end, content);
    // Without a container for this family, nothing is added and the caller gets false.
    if (!payload) {
        return false;
    }
    loadTemplatesData(family, *payload);
    return true;
}

std::string saveTemplates(Family family)
{
    // The stored count can differ from the number of entries; imagesOf clamps it before reading.
    const Seq_Module::Collection source = Seq_Module::collectionOf(family);
    const TemplateFileLayout::Markers markers = TemplateFileLayout::markersOf(family);
    return TaggedContainer::writeImages(markers.start, markers.end, imagesOf(source.entries, source.count, "template"));
}

} // namespace

bool Load_Snap_File(std::string_view bytes)
{
    // A second snapshot load started from the event loop while this one yields gets false here and
    // reads nothing.
    ReentryGuard guard(ReentryGuard::Operation::SnapshotLoad);
    if (!guard) {
        return false;
    }
    const std::optional<std::vector<Image>> images
        = TaggedContainer::readImages(SnapshotFileLayout::kStart, SnapshotFileLayout::kEnd, bytes);
    if (!images) {
        return false;
    }
    // Every program is converted before any is added, so the snapshot list changes only once all
    // images are read. The yield lets the event loop run between programs, which is why the guard
    // is needed.
    std::vector<TZ_program> programs(images->size());
    for (std::size_t k = 0; k < images->size(); ++k) {
        programs[k].SetData((*images)[k]);
        FileHooks::yieldToEventLoop();
    }
    // Programs are appended after the existing snapshots, in file order.
    for (const TZ_program& program : programs) {
        QSnapShots::AddSnapShot(program);
    }
    return true;
}

std::string Save_Snap_File_Data()
{
    const std::vector<const Image*> images = imagesOf(QSnapShots::SnapPrg, QSnapShots::SnapPrgCount, "snapshot");
    // When no image is usable the result is empty. This includes a count of 0: the image list is
    // then empty, all_of gives true, and an empty string comes back.
    if (std::all_of(images.begin(), images.end(), [](const Image* image) { return image == nullptr; })) {
        return {};
    }
    return TaggedContainer::writeImages(SnapshotFileLayout::kStart, SnapshotFileLayout::kEnd, images);
}

// Like the arpeggiator and filter pairs below, these wrappers only fix the family; the shared
// helpers above do the reading and writing.
bool Load_Sequencer_Templates(std::string_view content)
{
    return loadTemplates(Family::Sequencer, content);
}

void Load_Sequencer_Templates_Data(std::string_view payload)
{
    loadTemplatesData(Family::Sequencer, payload);
}

std::string Save_Sequencer_Templates()
{
    return saveTemplates(Family::Sequencer);
}

bool Load_Arp_Templates(std::string_view content)
{
    return loadTemplates(Family::Arpeggiator, content);
}

void Load_Arp_Templates_Data(std::string_view payload)
{
    loadTemplatesData(Family::Arpeggiator, payload);
}

std::string Save_Arp_Templates()
{
    return saveTemplates(Family::Arpeggiator);
}

bool Load_Flt_Templates(std::string_view content)
{
    return loadTemplates(Family::Filter, content);
}

void Load_Flt_Templates_Data(std::string_view payload)
{
    loadTemplatesData(Family::Filter, payload);
}

std::string Save_Flt_Templates()
{
    // The filter family uses its own markers, so its output can only be read back by the filter
    // readers.
    return saveTemplates(Family::Filter);
}

} // namespace RUD_FileL_Module
