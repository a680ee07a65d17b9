#pragma once

#include "library/core/LibraryActionsLink.h"

// The program library's actions in the editor: the prompts seam, the file
// manager's dialogs, the preferences folder and the program sends.
class LibraryEditorActions : public LibraryActionsLink {
public:
    static constexpr const char* kStoreName = "vovazeas1lib.ini";

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::int64_t popUpCategories() override;
    bool saveLibraryFile(const ContentWriter& content, const std::string& title, const std::string& suggested) override;
    std::string loadLibraryFile(const std::string& title) override;
    std::unique_ptr<ByteSource> readStore() override;
    std::string storeStamp() override;
    WriteResult writeStore(const ContentWriter& content) override;
    WriteResult keepStoreAside() override;
    // A library file "vovazeas1lib saved.qvm5_lib", or with the first number
    // from 2 on that no file has, which Import takes back.
    WriteResult writeBesideStore(const ContentWriter& content, std::string& savedAs) override;
    std::string storeFolder() override;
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
};
