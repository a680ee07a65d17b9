/*
 * Builds the data the collection tests compare against and runs the fixture's life cycle. A
 * program is the default image under a new name, a bank is kPrograms such images laid end to end,
 * and nameIn reads a name back out of a bank's bytes. Each test creates the program library first.
 * makeCollection then writes a store file into the temporary folder and constructs a fresh
 * collection, and open switches it to the phantom view and fills the two list models. The
 * destructor releases the collection before it uninstalls the clipboard link and drops the
 * library.
 */
#include "PhantomFixture.h"

#include "library/ProgramLibrarySetup.h"
#include "library/core/Library_Class.h"
#include "model/DefaultProgram.h"
#include "sysex/LibraryClipboardLink.h"

namespace PhantomTestData {

// Returns the renamed image by value, so it does not depend on the local program once the function
// returns.
TZ_program::Image programNamed(const std::string& name)
{
    TZ_program program;
    program.SetData(DefaultProgram::image());
    program.SetNameA(name);
    return *program.Data;
}

PhantomStore::Bank bankNamed(const std::string& prefix)
{
    PhantomStore::Bank bank;
    // Names count from 1, so slot 0 of a bank with prefix "Bass" holds "Bass 1".
    for (std::int64_t p = 0; p < PhantomClass::kPrograms; ++p) {
        const TZ_program::Image image = programNamed(prefix + " " + std::to_string(p + 1));
        bank.insert(bank.end(), image.begin(), image.end());
    }
    return bank;
}

std::string nameIn(const PhantomStore::Bank& bank, std::int64_t program)
{
    TZ_program slot;
    // Program p starts p image lengths into the bank; the slice is loaded into a TZ_program to
    // read its trimmed name.
    const auto first = bank.begin() + program * static_cast<std::int64_t>(PhantomStore::kImageLength);
    slot.SetData(TZ_program::Image(first, first + static_cast<std::int64_t>(PhantomStore::kImageLength)));
    return slot.trimName();
}

} // namespace PhantomTestData

PhantomTest::PhantomTest()
{
    ProgramLibrarySetup::createLibrary();
}

PhantomTest::~PhantomTest()
{
    // The collection goes first, while the clipboard link and the library it was built beside
    // still exist.
    phantom.reset();
    LibraryClipboardLink::slot.install(nullptr);
    NewLibrary_Module::PLIB.reset();
}

void PhantomTest::makeCollection(const std::vector<std::string>& prefixes)
{
    std::vector<PhantomStore::Bank> images;
    for (const std::string& prefix : prefixes)
        images.push_back(PhantomTestData::bankNamed(prefix));
    // Each prefix is also its bank's name in the store.
    const std::string store = PhantomStore::format(images, prefixes);
    // The store file is written before the collection is constructed, and a second call replaces
    // both.
    folder.put(
        QString::fromLatin1(PhantomStore::kStoreName), QByteArray(store.data(), static_cast<qsizetype>(store.size())));
    phantom = std::make_unique<PhantomClass>();
}

void PhantomTest::open()
{
    // ACTIVE is set before the models are filled, so populate works in the phantom view.
    phantom->ACTIVE = true;
    phantom->populate(banks, programs);
}

void PhantomTest::selectPrograms(const std::vector<std::int64_t>& rows)
{
    // select replaces the selection with the first row, and setSelected adds each of the rest; an
    // empty list leaves the selection untouched.
    bool first = true;
    for (const std::int64_t row : rows) {
        if (first)
            programs->select(row);
        else
            programs->setSelected(row, true);
        first = false;
    }
}

std::string PhantomTest::storedName(std::int64_t bank, std::int64_t program) const
{
    // Reads the stored bytes, not the working copy; at throws for a bank index past the end.
    return PhantomTestData::nameIn(phantom->DATA.at(static_cast<std::size_t>(bank)), program);
}
