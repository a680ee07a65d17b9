#pragma once

#include "library/core/Library_Class.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Library actions that record every call and answer from what the test set.
// Installed while they live.
class RecordingLibraryActions : public LibraryActionsLink {
public:
    struct Paste {
        std::int64_t bank;
        std::int64_t first;
        std::int64_t last;
        std::string title;
        std::string question;
    };
    struct Write {
        TZ_program::Image image;
        std::int64_t bank;
        std::int64_t slot;
    };

    RecordingLibraryActions();
    ~RecordingLibraryActions() override;
    RecordingLibraryActions(const RecordingLibraryActions&) = delete;
    RecordingLibraryActions& operator=(const RecordingLibraryActions&) = delete;

    // What the answers are.
    std::deque<bool> yesNoAnswers;
    std::int64_t categoryChoice = -1;
    bool saveAnswer = true;
    std::string fileContent;
    std::optional<std::string> store = std::string();
    WriteResult storeWrite { true, {} };
    WriteResult keepAside { true, {} };
    WriteResult besideWrite { true, {} };
    // The store file's stamp: a test changes it to stand for another
    // program's change; a store kept aside has none, and each write gives a
    // new one.
    std::string stamp;
    std::string folder;
    std::vector<TZ_program> snapshots;
    std::map<std::int64_t, TZ_program> loaderRows;

    // What was asked or done, in order of kind.
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    int categoryPopUps = 0;
    std::vector<std::string> savedFiles;
    std::vector<std::string> saveTitles;
    std::vector<std::string> loadTitles;
    std::vector<std::string> writtenStores;
    std::vector<std::string> besideWrites;
    int keptAside = 0;
    std::vector<TZ_program::Image> editSends;
    std::vector<Write> writes;
    int editBufferRequests = 0;
    std::vector<Paste> pastes;
    std::vector<std::int64_t> refreshedBanks;
    std::vector<TZ_program::Image> topOffspring;
    std::vector<TZ_program::Image> addedSnapshots;
    // Every call by name, in order.
    std::vector<std::string> calls;

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::int64_t popUpCategories() override;
    bool saveLibraryFile(const ContentWriter& content, const std::string& title, const std::string& suggested) override;
    std::string loadLibraryFile(const std::string& title) override;
    std::unique_ptr<ByteSource> readStore() override;
    std::string storeStamp() override { return stamp; }
    WriteResult writeStore(const ContentWriter& content) override;
    WriteResult keepStoreAside() override;
    WriteResult writeBesideStore(const ContentWriter& content, std::string& savedAs) override;
    std::string storeFolder() override { return folder; }
    void sendEditProgram(const TZ_program& program) override;
    bool sendWriteProgram(const TZ_program& program, std::int64_t bank, std::int64_t slot) override;
    void requestEditBufferToClipboard() override;
    void pasteToProgramBank(std::int64_t bank, std::int64_t first, std::int64_t last, const std::string& title,
        const std::string& question) override;
    void updateProgramBanks(std::int64_t bank) override;
    void addToTopOffspring(const TZ_program& program) override;
    void addSnapshot(const TZ_program& program) override;
    std::optional<TZ_program> snapshot(std::int64_t row) override;
    std::optional<TZ_program> loaderProgram(std::int64_t bank, std::int64_t row) override;

private:
    LibraryActionsLink* previous_;
};

// The library container's markers.
inline constexpr std::string_view kStart = "Zizud12 Libr>";
inline constexpr std::string_view kEnd = "<Zizud12 Libr";

inline std::string bytesOf(const TZ_program::Image& image)
{
    return std::string(image.begin(), image.end());
}

// A whole program image named `name` in category byte `category`; every
// other byte holds `fill`.
TZ_program::Image recordImage(const std::string& name, std::uint8_t category = 0, std::uint8_t fill = 0);
TZ_program programNamed(const std::string& name, std::uint8_t category = 0);

// The names of a category's records, trailing blanks cut, in order.
std::vector<std::string> namesIn(Library_Class& library, std::int64_t c);
