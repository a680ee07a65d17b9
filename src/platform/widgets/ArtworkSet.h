#pragma once

#include "platform/widgets/Artwork.h"

#include <QImage>
#include <QSize>
#include <vector>

// One group of our own pictures (the widgets', the controls', the panels' ...)
// and how it reaches the artwork registry: each picture is registered by its
// file name the first time any of them is asked for, so a picture registered
// earlier under the same name (a test's substitute) can be kept.
class ArtworkSet {
public:
    struct Picture {
        const char* name;
        QSize size;
    };

    struct Entry {
        Picture picture;
        Artwork::PaintFunction paint;
    };

    enum class Registration {
        KeepExisting, // a picture registered before under the same name stays
        ReplaceExisting, // ours replaces it (and is drawn afresh on next use)
    };

    explicit ArtworkSet(std::vector<Entry> entries);

    // Every picture of the set, with its size.
    const std::vector<Picture>& pictures() const { return pictures_; }

    void registerPictures(Registration registration = Registration::KeepExisting);

    // The picture of that name from the registry, registering the set first
    // when that has not happened yet.
    QImage picture(const char* name);
    // The same, drawn for one use and not kept (see Artwork::uncachedPicture).
    QImage uncachedPicture(const char* name);

private:
    std::vector<Entry> entries_;
    std::vector<Picture> pictures_;
    bool registered_ = false;
};

// The calls of a group of pictures, forwarded to the group's set: a group's
// source file writes AS1_ARTWORK_CALLS(set); in its namespace, where set()
// returns its ArtworkSet, and its header declares the calls it offers (every
// picture with its size, their registration, and one picture, kept or drawn
// for one use).
#define AS1_ARTWORK_CALLS(set)                                                                                         \
    const std::vector<ArtworkSet::Picture>& pictures()                                                                 \
    {                                                                                                                  \
        return set().pictures();                                                                                       \
    }                                                                                                                  \
    void registerPictures(ArtworkSet::Registration registration)                                                       \
    {                                                                                                                  \
        set().registerPictures(registration);                                                                          \
    }                                                                                                                  \
    QImage picture(const char* name)                                                                                   \
    {                                                                                                                  \
        return set().picture(name);                                                                                    \
    }                                                                                                                  \
    QImage uncachedPicture(const char* name)                                                                           \
    {                                                                                                                  \
        return set().uncachedPicture(name);                                                                            \
    }                                                                                                                  \
    static_assert(true)
