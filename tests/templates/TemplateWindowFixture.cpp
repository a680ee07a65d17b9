/*
 * Helpers for the template window tests. They build template images, read a family's collection
 * back, and lay out a store exactly as its file holds it, while the destructor throws away every
 * template window so each test makes its own.
 */
#include "TemplateWindowFixture.h"

#include "sysex/Seq_Module.h"
#include "templates/TemplateWindows.h"

TemplateWindowTest::~TemplateWindowTest()
{
    TemplateWindows::discardAll();
}

TZ_program::Image TemplateWindowTest::templateImage(unsigned seed, const char* name)
{
    TZ_program program = programWith(patternImage(seed));
    program.SetNameA(name);
    // seed % 20 keeps byte 106 between 0 and 19, so seed 25 gives 5.
    program.image()[106] = static_cast<std::uint8_t>(seed % 20);
    program.image()[91] = 1;
    return *program.Data;
}

std::vector<TZ_program::Image> TemplateWindowTest::imagesIn(Family family)
{
    std::vector<Image> images;
    // The declaration inside the condition ends the loop at the first index for which templateAt
    // gives a null result.
    for (std::int64_t k = 0; const auto t = Seq_Module::templateAt(family, k); ++k)
        images.push_back(*t->Data);
    return images;
}

QString TemplateWindowTest::storeOf(Family family)
{
    const auto store = TemplateFamilyTable::of(family).store;
    // The name is taken as Latin-1 with an explicit length, so it needs no terminating null.
    return QString::fromLatin1(store.data(), static_cast<qsizetype>(store.size()));
}

QByteArray TemplateWindowTest::container(Family family, const std::vector<Image>& images)
{
    const auto markers = TemplateFamilyTable::of(family).markers;
    // The start marker comes first, then each image's raw bytes back to back, then the end marker,
    // with no count or separator between them.
    QByteArray data(markers.start.data(), static_cast<qsizetype>(markers.start.size()));
    for (const Image& image : images)
        data.append(reinterpret_cast<const char*>(image.data()), static_cast<qsizetype>(image.size()));
    data.append(markers.end.data(), static_cast<qsizetype>(markers.end.size()));
    return data;
}

std::vector<std::string> TemplateWindowTest::sentTraffic() const
{
    return SysexTest::traffic(sentMessages());
}

TemplateWindow& TemplateWindowTest::window(Family family)
{
    return TemplateWindows::window(family);
}
