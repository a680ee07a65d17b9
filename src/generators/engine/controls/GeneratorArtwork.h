#pragma once

#include "platform/widgets/ArtworkSet.h"

#include <QImage>
#include <vector>

// The pictures of the generator controls, drawn by our own code and
// registered under the file names their users ask for.
namespace GeneratorArtwork {

// Behind the morph graph and the X-Y pad, 607 x 170.
inline constexpr const char* kMorphPic = "morphpic.png";

using Picture = ArtworkSet::Picture;
using Registration = ArtworkSet::Registration;

const std::vector<Picture>& pictures();
void registerPictures(Registration registration = Registration::KeepExisting);
// The picture of that name from the registry, registering ours first when
// that has not happened yet.
QImage picture(const char* name);

} // namespace GeneratorArtwork
