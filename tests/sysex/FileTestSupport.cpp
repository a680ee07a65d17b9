/*
 * Shared builders for the file-format tests. namedImage turns a seeded pattern into a valid
 * program: out-of-range parameters are folded into range and a 20-byte name is written. fillBanks
 * places such images into the bank store, and bankImages reads them back. The remaining helpers
 * convert between images, std::string and QByteArray, and read files from the test data folder.
 */
#include "FileTestSupport.h"

#include "SysexTestFixture.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace FileTestSupport {

Image namedImage(unsigned seed, std::string_view name)
{
    // The pattern seed decides the raw bytes; the same seed always gives the same image.
    Image image = SysexTest::patternImage(seed);
    // Files hold programs of the instrument: every parameter within its range.
    const auto& table = Vozavor_DI1_Module::ParV;
    for (std::size_t k = 0; k < image.size() && k < table.size(); ++k) {
        const ParameterDescriptor& descriptor = *table[k];
        // Parameters whose Max does not exceed Min are left as they are. Others fold back by
        // modulo, for example Min 0 and Max 164 turn 200 into 200 % 165 = 35.
        if (descriptor.Max > descriptor.Min && (image[k] < descriptor.Min || image[k] > descriptor.Max)) {
            image[k] = static_cast<std::uint8_t>(descriptor.Min + image[k] % (descriptor.Max - descriptor.Min + 1));
        }
    }
    for (std::size_t k = 0; k < 20; ++k) {
        // The name fills bytes 107–126, cut at 20 characters or padded with spaces.
        image[107 + k] = static_cast<std::uint8_t>(k < name.size() ? name[k] : ' ');
    }
    return image;
}

std::string asText(const Image& image)
{
    return std::string(image.begin(), image.end());
}

std::string asText(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray asBytes(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string repeat(std::string_view text, std::size_t times)
{
    std::string result;
    for (std::size_t k = 0; k < times; ++k) {
        result += text;
    }
    return result;
}

std::string fixture(const char* name)
{
    // AS1_TEST_DATA_DIR is pasted in as a string literal, so it must be a quoted path defined for
    // the build.
    QFile file(QStringLiteral(AS1_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return asText(file.readAll());
}

std::vector<Image> fillBanks(std::int64_t first, std::int64_t count, unsigned seed)
{
    std::vector<Image> images;
    for (std::int64_t bank = first; bank < first + count; ++bank) {
        for (std::size_t p = 0; p < 99; ++p) {
            // The seed increases for every program, so images differ across banks as well as
            // slots.
            Image image = namedImage(seed++, "Bank " + std::to_string(bank) + " P " + std::to_string(p));
            auto program = std::make_shared<TZ_program>();
            program->SetData(image);
            // Each slot gets a new program object, replacing whatever was there.
            Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][p] = program;
            images.push_back(std::move(image));
        }
    }
    return images;
}

std::vector<Image> bankImages(std::int64_t bank)
{
    std::vector<Image> images;
    for (std::size_t p = 0; p < 99; ++p) {
        const auto& program = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][p];
        // An empty slot, or a program without data, gives an empty image so positions still line
        // up with the 99 slots.
        images.push_back(program && program->Data ? *program->Data : Image());
    }
    return images;
}

} // namespace FileTestSupport
