#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <system_error>

// Writes a generated resource beside its target and renames it over it, so a
// failed write never leaves a partial resource behind. Returns the
// generator's exit status.
inline int writeResourceFile(const std::filesystem::path& target, std::string_view content)
{
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            std::cerr << "cannot write " << temporary << "\n";
            std::filesystem::remove(temporary);
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::cerr << "cannot write " << target << ": " << error.message() << "\n";
        std::filesystem::remove(temporary);
        return 1;
    }
    return 0;
}
