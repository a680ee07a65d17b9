/*
 * Prepares and measures what the library benchmarks share: a store and an equal SQLite table
 * written once per size under one temporary root, the time of packing one program as a yardstick,
 * and child runs of this same executable. loadInFreshProcess and quitInFreshProcess start the
 * binary again with a flag, and its arguments must reach runChild, which runs coldLoadChild or
 * quitChild. These children print their figures as one line of numbers, which the parent reads
 * back with fscanf, so both sides must keep the printed fields in the same order and count.
 */
#include "LibraryBenchSetup.h"

#include "library/LibraryEditorActions.h"
#include "library/core/Library_Class.h"
#include "model/InstrumentNumbers.h"
#include "model/ProgramImageLayout.h"
#include "platform/PreferencesFolder.h"
#include "sysex/formats/RUD_Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace LibraryBenchSetup {

namespace {

// The flags by which runChild tells which child to run; the parent puts them right after the
// executable's path.
constexpr std::string_view kChildFlag = "--library-cold-load";
constexpr std::string_view kQuitFlag = "--library-quit";
constexpr const char* kSqliteFile = "library.sqlite";

// Saves are timed without the disk's own sync where a memory-backed folder
// exists: what is measured is the editor's work, not the disk's.
QString benchRoot()
{
    // Made on the first call and kept for the whole process, so every store, save folder and quit
    // folder of a run shares one directory, which the QTemporaryDir removes when the process ends.
    static const std::unique_ptr<QTemporaryDir> root = [] {
        const QString shm = QStringLiteral("/dev/shm");
        // /dev/shm is taken only when it is a directory this process can write; otherwise the
        // system's temporary folder is used, whose writes may reach the disk.
        const QString pattern = QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()
            ? shm + QStringLiteral("/as1-bench-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/as1-bench-XXXXXX");
        return std::make_unique<QTemporaryDir>(pattern);
    }();
    return root->path();
}

// Answers only whether the statement succeeded; no rows are read, and the error text is dropped.
bool run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The same programs in one plain table: the image, its name and its
// category, in the library's order.
void writeTable(const Library_Class& library, const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toLocal8Bit().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("the SQLite reference could not be made");
    run(db, "CREATE TABLE programs (id INTEGER PRIMARY KEY, category INTEGER, name TEXT, image BLOB)");
    // Every insert runs inside one transaction, so the table is written in a single commit rather
    // than one per row.
    run(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO programs (category, name, image) VALUES (?, ?, ?)", -1, &insert, nullptr);
    // Rows go in category by category and, within each, in index order, so the table's automatic
    // ids give back the library's order.
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
        for (std::int64_t k = 0; k < library.getCatSize(c); ++k) {
            const TZ_program::Image image = library.getItem(k, c);
            // The name is kNameLength bytes at its place in the image, taken whole as fixed-length
            // text, whatever those bytes are.
            const char* name = reinterpret_cast<const char*>(image.data() + ProgramImageLayout::kNameOffset);
            sqlite3_bind_int64(insert, 1, c);
            sqlite3_bind_text(insert, 2, name, static_cast<int>(ProgramImageLayout::kNameLength), SQLITE_TRANSIENT);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since the image (and the name inside
            // it) is a local that is gone by the next row.
            sqlite3_bind_blob(insert, 3, image.data(), static_cast<int>(image.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // Resetting lets the one prepared statement serve every row with new bindings.
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    run(db, "COMMIT");
    sqlite3_close(db);
}

// One reading of the process's resource use; two readings are subtracted to get what a step cost.
struct Usage {
    double seconds = 0;
    double faults = 0;
    double residentBytes = 0;
    double anonymousBytes = 0;
    double peakBytes = 0;
};

Usage usage()
{
    rusage use {};
    getrusage(RUSAGE_SELF, &use);
    Usage now;
    // User and system time are summed, seconds and microseconds apart; e.g. 1 s 600000 us of user
    // and 0 s 500000 us of system time give 1 + 1.1 = 2.1 s.
    now.seconds = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec)
        + static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    now.faults = static_cast<double>(use.ru_minflt);
    // ru_maxrss is the highest resident size so far, in kilobytes on Linux, so it never falls
    // between two readings.
    now.peakBytes = static_cast<double>(use.ru_maxrss) * 1024.0;
    // Anonymous memory only: the pages of the libraries' code that a first
    // call brings in are no memory the records hold.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The /proc figures follow the label in kB; stod skips the spaces and stops at the unit,
        // so "VmRSS:  2048 kB" gives 2,097,152 bytes.
        if (line.rfind("RssAnon:", 0) == 0)
            now.anonymousBytes = std::stod(line.substr(8)) * 1024.0;
        if (line.rfind("VmRSS:", 0) == 0)
            now.residentBytes = std::stod(line.substr(6)) * 1024.0;
    }
    return now;
}

std::int64_t recordCount(const Library_Class& library)
{
    // The sum of every category's size over all blocks.
    std::int64_t records = 0;
    for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c)
        records += library.getCatSize(c);
    return records;
}

// What a plain program would keep of the table: every row's image in its
// category's block, every name in a list.
struct TableCopy {
    // One contiguous vector per category, indexed by the table's category column, with the images
    // appended end to end.
    std::array<std::vector<std::uint8_t>, Library_Class::kBlockCount> blocks;
    std::vector<std::string> names;
};

// Answers the number of rows read, or -1 when the file cannot be opened read-only; a category
// outside the blocks makes at() throw.
std::int64_t sqliteLoad(const QString& folder, TableCopy& copy)
{
    auto& blocks = copy.blocks;
    auto& names = copy.names;
    sqlite3* db = nullptr;
    const QByteArray path = (folder + QLatin1Char('/') + QLatin1String(kSqliteFile)).toLocal8Bit();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT category, name, image FROM programs ORDER BY id", -1, &select, nullptr);
    std::int64_t records = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto c = static_cast<std::size_t>(sqlite3_column_int64(select, 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        // The name is copied with its stored byte length, so zero bytes inside it are kept.
        names.emplace_back(name, static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
        const auto* image = static_cast<const std::uint8_t*>(sqlite3_column_blob(select, 2));
        auto& block = blocks.at(c);
        block.insert(block.end(), image, image + sqlite3_column_bytes(select, 2));
        ++records;
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return records;
}

double packSeconds()
{
    // Measured on the first call only; every later reportRatios in the process divides by the same
    // figure.
    static const double seconds = [] {
        std::mt19937 random(5);
        std::string image(InstrumentNumbers::kImageLength, '\0');
        for (char& byte : image)
            byte = static_cast<char>(random() & 0xFF);
        // The quickest of many short rounds: the one least disturbed by the
        // rest of the machine.
        constexpr int kRounds = 40;
        constexpr int kPacks = 500;
        // One second per pack is the starting ceiling, so the first round always replaces it and
        // each later round only when it is quicker.
        double best = 1.0;
        for (int round = 0; round < kRounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kPacks; ++i) {
                std::string packed = RUD_Zip::PackData(image);
                // Keeps the packed result in use, so the compiler cannot drop the packing.
                benchmark::DoNotOptimize(packed.data());
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            // E.g. 500 packs in 0.9 ms give 1.8 us per pack.
            best = std::min(best, took.count() / kPacks);
        }
        return best;
    }();
    return seconds;
}

} // namespace

void fill(Library_Class& library, int records, int categories)
{
    // A fixed seed: each call with the same counts fills the same programs, so the store and its
    // table match from run to run.
    std::mt19937 random(11);
    TZ_program::Image record(ProgramImageLayout::kImageSize);
    for (int i = 0; i < records; ++i) {
        for (auto& byte : record)
            byte = static_cast<std::uint8_t>(random() & 0x7F);
        // Categories are used in turn: 1000 records over 26 categories make 988 = 26 × 38 in full
        // rounds, and the last 12 go to categories 0 to 11, which so hold 39 each while the rest
        // hold 38.
        library.AddItem(record, i % categories);
    }
}

QString storeFolder(int records)
{
    // Kept for the process: the first call for a size writes the store and the table, and later
    // calls only return the folder.
    static std::map<int, QString> folders;
    if (const auto found = folders.find(records); found != folders.end())
        return found->second;
    const QString folder = benchRoot() + QStringLiteral("/store-%1").arg(records);
    QDir().mkpath(folder);
    // Redirecting the preferences root makes PreSave_Lib write the store into this folder; the
    // previous root is put back once the store is written.
    const QString previous = PreferencesFolder::redirectRoot(folder);
    {
        LibraryEditorActions actions;
        // install answers the link it replaces, which is installed again before the block ends.
        LibraryActionsLink* before = Library_Class::actionsSlot.install(&actions);
        Library_Class library;
        fill(library, records);
        if (!library.PreSave_Lib().ok)
            throw std::runtime_error("the bench store could not be written");
        // The table is written from the same filled library, so both hold the same programs in the
        // same order.
        writeTable(library, folder + QLatin1Char('/') + QLatin1String(kSqliteFile));
        Library_Class::actionsSlot.install(before);
    }
    PreferencesFolder::redirectRoot(previous);
    folders[records] = folder;
    return folder;
}

void reportRatios(benchmark::State& state, double secondsPerIteration, int records)
{
    // E.g. 2 ms per iteration against a 2 us pack gives "x_pack" 1000, and at 1000 records
    // "us_per_record" is 2.
    state.counters["x_pack"] = secondsPerIteration / packSeconds();
    state.counters["us_per_record"] = secondsPerIteration * 1e6 / records;
}

std::optional<ColdLoad> loadInFreshProcess(ColdSource source, const QString& folder)
{
    // The child is this same executable, reached through /proc/<pid>/exe and started by the shell;
    // the paths sit in single quotes so spaces in them survive.
    const std::string command = "'/proc/" + std::to_string(getpid()) + "/exe' " + std::string(kChildFlag) + " "
        + (source == ColdSource::Store ? "store" : "sqlite") + " '" + folder.toStdString() + "'";
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr)
        return std::nullopt;
    ColdLoad load;
    const int read = std::fscanf(child, "%lf %lf %lf %lf %lf %lf", &load.seconds, &load.faults, &load.heldBytes,
        &load.peakBytes, &load.records, &load.startupSeconds);
    // A child that exits non-zero or prints fewer than six numbers gives none; coldLoadChild exits
    // with 1 when the table cannot be opened.
    if (pclose(child) != 0 || read != 6)
        return std::nullopt;
    return load;
}

std::optional<Quit> quitInFreshProcess(const QString& folder)
{
    const QString storeName = QStringLiteral("vovazeas1lib.ini");
    // The preferences folder's name between slashes, so the store sits where PreferencesFolder
    // looks under the new root.
    const QString ownFolder = QLatin1Char('/') + QLatin1String(PreferencesFolder::kFolderName) + QLatin1Char('/');
    // Removed, with the link inside it, when the function returns.
    const QTemporaryDir root(benchRoot() + QStringLiteral("/quit-XXXXXX"));
    if (!root.isValid() || !QDir().mkpath(root.path() + ownFolder))
        return std::nullopt;
    // A hard link gives the child's root a second name of the same store, without copying it.
    if (link(QFile::encodeName(folder + ownFolder + storeName).constData(),
            QFile::encodeName(root.path() + ownFolder + storeName).constData())
        != 0)
        return std::nullopt;
    const std::string command = "'/proc/" + std::to_string(getpid()) + "/exe' " + std::string(kQuitFlag) + " '"
        + root.path().toStdString() + "'";
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr)
        return std::nullopt;
    Quit quit;
    // Three numbers, in the order quitChild prints them: wall time, processor time, records.
    const int read = std::fscanf(child, "%lf %lf %lf", &quit.wallSeconds, &quit.cpuSeconds, &quit.records);
    if (pclose(child) != 0 || read != 3)
        return std::nullopt;
    return quit;
}

namespace {

// A load in a process of its own pays what start-up pays: every page it
// touches is new to the process. Repeated in one process, the allocator
// hands the same warm pages back and hides that cost.
int coldLoadChild(bool sqlite, const QString& folder)
{
    // The child's root is the folder itself, so the library's construction reads that folder's
    // store.
    PreferencesFolder::redirectRoot(folder);
    LibraryEditorActions actions;
    Library_Class::actionsSlot.install(&actions);
    // Both stay alive until the second reading, which so counts what they
    // hold.
    std::unique_ptr<Library_Class> library;
    TableCopy table;
    // Taken after the empty table and pointer exist, so the differences cover only the load.
    const Usage before = usage();
    std::int64_t records = 0;
    if (sqlite) {
        records = sqliteLoad(folder, table);
    }
    double startupSeconds = 0;
    if (!sqlite) {
        // Built as start-up builds it: the constructor reads the store.
        library = std::make_unique<Library_Class>();
        // The construction's processor time alone; the rest of the reported seconds is the
        // counting and the first record's read.
        startupSeconds = usage().seconds - before.seconds;
        records = recordCount(*library);
        for (std::int64_t c = 0; c < Library_Class::kBlockCount; ++c) {
            // One item of the first non-empty category is read and kept from being optimized away.
            if (library->getCatSize(c) > 0) {
                benchmark::DoNotOptimize(library->getItem(0, c));
                break;
            }
        }
    }
    const Usage after = usage();
    // sqliteLoad's -1 ends here, and the exit code 1 makes the parent report a failure.
    if (records < 0)
        return 1;
    // Fields in ColdLoad's order; the fourth is the peak resident size less the resident size
    // before the load, so it counts the most the load added.
    std::printf("%.9f %.0f %.0f %.0f %lld %.9f\n", after.seconds - before.seconds, after.faults - before.faults,
        after.anonymousBytes - before.anonymousBytes, after.peakBytes - before.residentBytes,
        static_cast<long long>(records), startupSeconds);
    return 0;
}

// The quit as the editor's runs it after a start whose library nothing
// touched: the store's save and the library's end, which a quit's exit pays
// as well.
int quitChild(const QString& root)
{
    PreferencesFolder::redirectRoot(root);
    LibraryEditorActions actions;
    Library_Class::actionsSlot.install(&actions);
    auto library = std::make_unique<Library_Class>();
    // Counted before the first reading, so only the save and the library's end are timed.
    const std::int64_t records = recordCount(*library);
    const Usage before = usage();
    const auto start = std::chrono::steady_clock::now();
    const bool saved = library->PreSave_Lib().ok;
    // Inside the timing: destroying the library is part of what a quit pays.
    library.reset();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const Usage after = usage();
    if (!saved)
        return 1;
    std::printf("%.9f %.9f %lld\n", took.count(), after.seconds - before.seconds, static_cast<long long>(records));
    return 0;
}

} // namespace

std::optional<int> runChild(int argc, char** argv)
{
    // Four arguments: executable, flag, source and folder; any source other than "sqlite" loads
    // the store.
    if (argc == 4 && argv[1] == kChildFlag)
        return coldLoadChild(std::string_view(argv[2]) == "sqlite", QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && argv[1] == kQuitFlag)
        return quitChild(QString::fromLocal8Bit(argv[2]));
    // Any other arguments mean this is no child, and the caller goes on as a benchmark run.
    return std::nullopt;
}

} // namespace LibraryBenchSetup
