#pragma once

#include "model/TZ_program.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small helpers of the file-format tests.
namespace FileTestSupport {

using Image = TZ_program::Image;

// A 1024-byte image from a seed, with a named category and the given name,
// every parameter within its range (the parameter table must be built).
Image namedImage(unsigned seed, std::string_view name);

std::string asText(const Image& image);
std::string asText(const QByteArray& bytes);
QByteArray asBytes(const std::string& text);
std::string repeat(std::string_view text, std::size_t times);

// The whole file in tests/data.
std::string fixture(const char* name);

// Fills banks first..first+count-1 of the bank store with named pattern
// programs; the images are returned in bank then program order.
std::vector<Image> fillBanks(std::int64_t first, std::int64_t count, unsigned seed);
// The images of a bank in the store, program order; an empty image for a
// slot without a program.
std::vector<Image> bankImages(std::int64_t bank);

} // namespace FileTestSupport
