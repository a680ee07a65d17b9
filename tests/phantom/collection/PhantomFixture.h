#pragma once

#include "ScriptedPrompts.h"
#include "TempPreferencesFolder.h"
#include "phantom/PhantomClass.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace PhantomTestData {

// The default program under that name.
TZ_program::Image programNamed(const std::string& name);
// 99 programs named "<prefix> 1" .. "<prefix> 99".
PhantomStore::Bank bankNamed(const std::string& prefix);
// The trimmed name of a program of a bank image.
std::string nameIn(const PhantomStore::Bank& bank, std::int64_t program);

} // namespace PhantomTestData

// A collection over a store of its own in a fresh preferences folder, the
// two list models the panel would hand over, and the program library with
// its clipboard, drag list and category menu.
class PhantomTest : public ::testing::Test {
protected:
    PhantomTest();
    ~PhantomTest() override;

    // Writes a store of banks named after the prefixes (programs "<prefix>
    // 1" ..) and builds the collection from it.
    void makeCollection(const std::vector<std::string>& prefixes);
    // The phantom view, as the panel opens it.
    void open();
    // Selects the rows of the program list, the first alone first.
    void selectPrograms(const std::vector<std::int64_t>& rows);
    std::string storedName(std::int64_t bank, std::int64_t program) const;

    TempPreferencesFolder folder;
    ScriptedPrompts prompts;
    std::shared_ptr<PhantomListModel> banks = std::make_shared<PhantomListModel>(false);
    std::shared_ptr<PhantomListModel> programs = std::make_shared<PhantomListModel>(true);
    std::unique_ptr<PhantomClass> phantom;
};
