/*
 * Keeps one container string for the run, either an installed resource or the built-in banks, and
 * decodes it lazily into program images. Every install clears the cached images, so the next
 * images() call rebuilds them from the new content. content() fills in the built-in banks on first
 * use when nothing was installed. images() finds the payload between the bank-data markers and
 * splits it into records, filling gaps with the default program.
 */
#include "sysex/formats/DefaultBanks.h"

#include "model/DefaultProgram.h"
#include "sysex/formats/DefaultBanksLayout.h"
#include "sysex/formats/FiveBankContainer.h"
#include "sysex/formats/TaggedContainer.h"

#include "platform/core/ByteSource.h"
#include "platform/core/ErrorReport.h"

#include <string>

bool DefaultBanks::install(const std::optional<std::vector<std::uint8_t>>& resource)
{
    if (!resource) {
        ErrorReport::failed("the built-in default banks are used instead",
            std::string(DefaultBanksLayout::kResourceName) + " is missing");
        // Even though this returns false, kept_ now holds the built-in banks, so installed()
        // reports true afterwards.
        kept_ = builtInContent();
        images_.reset();
        return false;
    }
    return install(std::string(resource->begin(), resource->end()));
}

bool DefaultBanks::install(std::string resource)
{
    kept_ = std::move(resource);
    // Clearing the cache makes images() take the new content apart.
    images_.reset();
    return true;
}

bool DefaultBanks::installed()
{
    return kept_.has_value();
}

const std::string& DefaultBanks::content()
{
    if (!kept_) {
        // Content asked for before any install falls back to the built-in banks, and from then on
        // installed() reports true.
        kept_ = builtInContent();
    }
    return *kept_;
}

const std::vector<std::vector<std::uint8_t>>& DefaultBanks::images()
{
    if (images_) {
        return *images_;
    }
    using TaggedContainerLayout::kBankDataEnd;
    using TaggedContainerLayout::kBankDataStart;
    // The resource is our own, so a payload that ends inside a record still
    // gives the records before it; only what is missing becomes the default
    // program.
    // The payload is read where it lies in the content, not copied out.
    const std::string& container = content();
    TextSource source(container);
    std::string_view payload;
    std::optional<std::string> span;
    // findImages is tried first. Only when it fails does extractSpan run, and its result is kept
    // in span so that payload's view stays valid.
    if (const std::optional<TaggedContainer::ImagesSpan> images
        = TaggedContainer::findImages(kBankDataStart, kBankDataEnd, source)) {
        payload = std::string_view(container).substr(
            static_cast<std::size_t>(images->payload), static_cast<std::size_t>(images->length));
    } else if ((span = TaggedContainer::extractSpan(kBankDataStart, kBankDataEnd, container))) {
        payload = *span;
    }
    images_ = FiveBankContainer::records(payload, DefaultProgram::image());
    return *images_;
}

std::string DefaultBanks::builtInContent()
{
    return DefaultBanksLayout::resourceContent(DefaultProgram::builtInImage());
}
