#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The default banks that fill the user and factory banks whenever a bank
// copy is missing or damaged, and that the phantom banks and the library
// offer as factory programs. The application hands over the resource file
// "qvm_user.dat" with `install`; until then, and when the resource is
// missing, the built-in copy of the same banks serves.
class DefaultBanks {
public:
    // Keeps the resource's content for the rest of the run, whatever its
    // length (a short resource gives default programs for its missing
    // records). A missing resource (no value) keeps the built-in banks and
    // writes one line to standard error. Returns whether the resource was
    // taken.
    static bool install(const std::optional<std::vector<std::uint8_t>>& resource);
    // The same for a resource that was read, taken over without a copy.
    static bool install(std::string resource);

    // Whether `install` has been called this run.
    static bool installed();

    // The container in use: the installed resource, or the built-in banks.
    static const std::string& content();

    // The 495 programs of the container in use, in bank then program order.
    // The payload between its markers is taken whatever its length; a record
    // that is missing or cut short is the default program.
    static const std::vector<std::vector<std::uint8_t>>& images();

    // The same banks as the generated resource, built from the compiled-in
    // default program.
    static std::string builtInContent();

private:
    static inline std::optional<std::string> kept_;
    // The programs of kept_, taken apart once.
    static inline std::optional<std::vector<std::vector<std::uint8_t>>> images_;
};
