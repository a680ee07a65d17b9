#include "sysex/formats/DefaultBanks.h"

#include "model/DefaultProgram.h"
#include "sysex/formats/DefaultBanksLayout.h"
#include "sysex/formats/FiveBankContainer.h"
#include "sysex/formats/TaggedContainer.h"

#include "platform/core/ErrorReport.h"

#include <string>

bool DefaultBanks::install(const std::optional<std::vector<std::uint8_t>>& resource)
{
    if (!resource) {
        ErrorReport::failed("the built-in default banks are used instead",
            std::string(DefaultBanksLayout::kResourceName) + " is missing");
        kept_ = builtInContent();
        images_.reset();
        return false;
    }
    kept_ = std::string(resource->begin(), resource->end());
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
    std::optional<std::string> payload = TaggedContainer::extractImages(kBankDataStart, kBankDataEnd, content());
    if (!payload) {
        payload = TaggedContainer::extractSpan(kBankDataStart, kBankDataEnd, content());
    }
    images_ = FiveBankContainer::records(payload.value_or(std::string()), DefaultProgram::image());
    return *images_;
}

std::string DefaultBanks::builtInContent()
{
    return DefaultBanksLayout::resourceContent(DefaultProgram::builtInImage());
}
