/*
 * Holds one group's pictures and registers them with Artwork on the first request for any of them,
 * or when asked to, then forwards lookups to the registry.
 */
#include "platform/widgets/ArtworkSet.h"

#include <utility>

ArtworkSet::ArtworkSet(std::vector<Entry> entries)
    : entries_(std::move(entries))
{
    for (const Entry& entry : entries_)
        pictures_.push_back(entry.picture);
}

void ArtworkSet::registerPictures(Registration registration)
{
    for (const Entry& entry : entries_) {
        // KeepExisting skips names that are already registered, such as a substitute registered
        // earlier.
        if (registration == Registration::KeepExisting && Artwork::isRegistered(entry.picture.name))
            continue;
        Artwork::registerPicture(entry.picture.name, entry.picture.size, entry.paint);
    }
    registered_ = true;
}

QImage ArtworkSet::picture(const char* name)
{
    if (!registered_)
        registerPictures();
    return Artwork::picture(name);
}

QImage ArtworkSet::uncachedPicture(const char* name)
{
    if (!registered_)
        registerPictures();
    return Artwork::uncachedPicture(name);
}
