/*
 * Exercises saving and loading of the record against damaged, oversized, misplaced and unwritable
 * files, and against writes stopped half-way. Most tests prepare the files by hand, load through
 * LoadAsOnStart(), and then check three things: which record came back, where the bad file went,
 * and what was logged. Loading tries the main file, then the backup, then settles for a fresh
 * record, and moves damaged files aside under a corrupt name. Loops clear the directory between
 * cases so that files left by one case cannot affect the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "ProgressTestSupport.h"
#include "engine/log/Log.h"

namespace taptail::testing {
namespace {

using ProgressSaveFile = ProgressTest;

// Lines below error level are skipped, so a warning with the same text does not satisfy a test.
bool LoggedErrorContaining(const engine::LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos)
            return true;
    return false;
}

TEST_F(ProgressSaveFile, TruncatedFileAtAnyOffsetFallsBackToBackupOrFreshRecord) {
    UserData older = Sample();
    // Sample() has energy 4, so 2 tells the backup's record apart from the one in the main file.
    older.SetEnergy(2);
    ASSERT_TRUE(older.Save());
    const std::string olderText = ReadText(file());
    ASSERT_TRUE(Sample().Save());
    const std::string text = ReadText(file());

    // The cuts go 0, 7, 14 and so on, which includes the empty file and keeps the number of loads
    // down.
    for (const bool withBackup : {true, false}) {
        // Every cut before the closing brace leaves the JSON incomplete.
        for (std::size_t cut = 0; cut < text.size() - 2; cut += 7) {
            SCOPED_TRACE("cut at " + std::to_string(cut) + (withBackup ? " with" : " without") +
                         " backup");
            // A corrupt copy left from the previous cut would push this one to a numbered name,
            // and the check of corrupt() would read the wrong file.
            fs::remove_all(dir);
            fs::create_directories(dir);
            WriteText(file(), text.substr(0, cut));
            if (withBackup) WriteText(backup(), olderText);

            engine::LogCapture log;
            const UserData loaded = LoadAsOnStart();
            EXPECT_EQ(loaded, withBackup ? older : Fresh());
            EXPECT_EQ(ReadText(corrupt()), text.substr(0, cut));
            // The damaged file is moved, not copied, and loading alone does not write a new one.
            EXPECT_FALSE(fs::exists(file()));
            EXPECT_TRUE(LoggedErrorContaining(log, file().string()));
        }
    }
}

TEST_F(ProgressSaveFile, DamagedContentsGiveAFreshRecordAndAreKeptAside) {
    // The fixed seed gives the same garbage on each run, so a failure can be repeated.
    std::mt19937 generator(7);
    std::string garbage(512, '\0');
    for (char& c : garbage) c = static_cast<char>(generator());
    // This is well-formed JSON nested 100000 levels deep. Code that recursed once per level could
    // run out of stack, yet the load has to end as ordinary damage.
    const std::string deep =
        R"({"_mapsData": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string cases[] = {garbage, "", "null", "[]", "42", "\"user\"", "{", "{}}", deep};
    for (const std::string& contents : cases) {
        // The nested case is over 200,000 characters long, so the trace shows just the beginning.
        SCOPED_TRACE(contents.substr(0, 16));
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteText(file(), contents);

        engine::LogCapture log;
        EXPECT_EQ(LoadAsOnStart(), Fresh());
        EXPECT_EQ(ReadText(corrupt()), contents);
        EXPECT_TRUE(LoggedErrorContaining(log, "is damaged"));
    }
}

TEST_F(ProgressSaveFile, OversizedFileIsNotReadIntoMemory) {
    WriteText(file(), "{");
    fs::resize_file(file(), 64 * 1024 * 1024);  // sparse: costs no disk
    engine::LogCapture log;
    EXPECT_EQ(LoadAsOnStart(), Fresh());
    // The contents would not parse either, so it is this message that shows the size was what
    // stopped the load.
    EXPECT_TRUE(LoggedErrorContaining(log, "too large"));
    EXPECT_TRUE(fs::exists(corrupt()));
}

TEST_F(ProgressSaveFile, FieldOfTheWrongTypeMakesTheFileDamaged) {
    // Record fields are strict where level results are lenient: the string "10" is damage for
    // _energy. 4294967296 is 2^32 and would turn into 0 if it were cut to 32 bits, so it has to be
    // rejected before the conversion.
    const struct {
        const char* key;
        nlohmann::json value;
    } cases[] = {
        {"_energy", "10"},
        {"_energy", 1.5},
        {"_energy", 4294967296LL},
        {"_scoin", true},
        {"_isBGMOn", 1},
        {"_accessToken", 5},
        {"_energyStartSeconds", "soon"},
        {"_skinPurchaseIndexList", {0, "1"}},
        {"_skinPurchaseIndexList", nullptr},
        {"_mapsData", {5}},
        {"_mapsData", nlohmann::json::object()},
        {"CompleteBeginTutorial", nullptr},
    };
    ASSERT_TRUE(Sample().Save());
    const nlohmann::json good = nlohmann::json::parse(ReadText(file()));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Starting from the good record each time leaves exactly one wrong field per case.
        nlohmann::json damaged = good;
        damaged[c.key] = c.value;
        WriteText(file(), damaged.dump());

        engine::LogCapture log;
        EXPECT_EQ(LoadAsOnStart(), Fresh());
        EXPECT_TRUE(LoggedErrorContaining(log, c.key));
        EXPECT_TRUE(fs::exists(corrupt()));
    }
}

// Inside a level result a bad number costs only that number: the score reads as 0 with an error
// line, the star count of 2 survives, and the file stays where it is.
TEST_F(ProgressSaveFile, UnreadableLevelValuesReadAsZeroWithoutDamagingTheFile) {
    WriteText(file(), R"({"_mapsData": [{"level_id": 1, "score": "lots", "star": 2}]})");
    engine::LogCapture log;
    const UserData loaded = LoadAsOnStart();
    ASSERT_EQ(loaded.MapsData().size(), 1u);
    EXPECT_EQ(loaded.MapsData()[0].score(), 0);
    EXPECT_EQ(loaded.MapsData()[0].star(), 2);
    EXPECT_TRUE(LoggedErrorContaining(log, "level result \"score\""));
    EXPECT_FALSE(fs::exists(corrupt()));
}

TEST_F(ProgressSaveFile, EarlierCorruptCopiesAreNotOverwritten) {
    WriteText(file(), "first damage");
    LoadAsOnStart();
    WriteText(file(), "second damage");
    LoadAsOnStart();
    EXPECT_EQ(ReadText(corrupt()), "first damage");
    // The first copy took the plain corrupt name, so the second gets a number appended.
    EXPECT_EQ(ReadText(dir / "user.data.corrupt.1"), "second damage");
}

TEST_F(ProgressSaveFile, DamagedBackupIsAlsoKeptAside) {
    WriteText(file(), "{");
    // With both files unreadable there is nothing left to restore, and each is set aside under its
    // own name.
    WriteText(backup(), "[");
    engine::LogCapture log;
    EXPECT_EQ(LoadAsOnStart(), Fresh());
    EXPECT_EQ(ReadText(corrupt()), "{");
    EXPECT_EQ(ReadText(dir / "user.data.bak.corrupt"), "[");
}

// Each case blocks the write in a different way. The save has to report failure and leave the
// bytes of the existing file untouched.
TEST_F(ProgressSaveFile, FailedSaveReturnsFalseAndKeepsTheLastGoodFile) {
    struct Case {
        const char* name;
        void (*block)(const fs::path& dir);
    };
    const Case cases[] = {
        {"temp path taken by a directory",
         [](const fs::path& d) { fs::create_directory(d / "user.data.tmp"); }},
        {"directory not writable",
         [](const fs::path& d) {
             // Read and execute still allow existing files to be opened, but no temporary file can
             // be created.
             fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "directory not writable" && ::geteuid() == 0) {
            // Permissions do not bind the superuser.
            continue;
        }
        // A case can leave the directory read-only, and then remove_all could not empty it.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(Sample().Save());
        const std::string good = ReadText(file());
        c.block(dir);

        UserData changed = Sample();
        changed.SetEnergy(1);
        engine::LogCapture log;
        EXPECT_FALSE(changed.Save());
        EXPECT_TRUE(LoggedErrorContaining(log, "Cannot save " + file().string()));
        EXPECT_EQ(ReadText(file()), good);
    }
}

TEST_F(ProgressSaveFile, DataDirectoryThatCannotBeCreatedFailsTheSave) {
    // A regular file in the middle of the path makes it impossible to create the directory below
    // it.
    WriteText(dir / "occupied", "a file where the directory should be");
    DataDirectory::Set((dir / "occupied" / "taptail").string());
    engine::LogCapture log;
    // Loading from a directory that does not exist gives a fresh record; it is the save that
    // fails.
    EXPECT_EQ(UserData::Instance(), Fresh());
    EXPECT_FALSE(UserData::Instance().Save());
    EXPECT_TRUE(LoggedErrorContaining(log, "cannot create the directory"));
}

// A write killed at any step leaves either the old or the new record loadable.
TEST_F(ProgressSaveFile, InterruptedWriteLeavesTheOldOrTheNewRecord) {
    using Step = SaveFile::Step;
    // The hook stops the write before the named step. Until MoveIntoPlace has run, the old record
    // is the one that loads, even if the temporary file is complete. Before SyncDirectory the new
    // file already has its final name, so the new record loads.
    const struct {
        Step step;
        bool newRecordSurvives;
    } cases[] = {
        {Step::CreateTemp, false},   {Step::WriteFirstHalf, false}, {Step::WriteSecondHalf, false},
        {Step::SyncTemp, false},     {Step::KeepBackup, false},     {Step::MoveIntoPlace, false},
        {Step::SyncDirectory, true},
    };
    UserData older = Sample();
    UserData newer = Sample();
    newer.SetEnergy(9);
    newer.MapsData().push_back(LevelResult(4, 300, 1));

    for (const auto& c : cases) {
        SCOPED_TRACE("interrupted before step " + std::to_string(static_cast<int>(c.step)));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(older.Save());
        ASSERT_TRUE(older.Save());  // a backup exists, as after any second save

        SaveFile::SetInterruptHookForTests([&](Step step) { return step == c.step; });
        // Save() returns false in the SyncDirectory case too, although the new record is already
        // in place. A false result therefore does not prove that the old record is still there.
        EXPECT_FALSE(newer.Save());
        SaveFile::SetInterruptHookForTests({});

        engine::LogCapture log;
        EXPECT_EQ(LoadAsOnStart(), c.newRecordSurvives ? newer : older);
        EXPECT_FALSE(fs::exists(corrupt()));
        // The game carries on saving normally afterwards.
        ASSERT_TRUE(newer.Save());
        EXPECT_EQ(LoadAsOnStart(), newer);
    }
}

// Valid JSON that is not a player's record is damage, not a new player: the
// backup is loaded, and the next save keeps the progress in both files.
TEST_F(ProgressSaveFile, ParsedValueHoldingNoPlayerIsDamageAndTheBackupIsLoaded) {
    const std::string cases[] = {"{}", R"({"_unknown": 4})", "[]", "7", R"({"_energy": "4"})"};
    UserData progressed = Sample();
    progressed.SetHightestLevel(4);
    for (const std::string& contents : cases) {
        SCOPED_TRACE(contents);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Drops a notice from the previous case, so that the one taken below belongs to this load.
        RecordNotices::Reset();
        ASSERT_TRUE(progressed.Save());
        // Renaming leaves the good record only in the backup and frees the main name for the bad
        // contents.
        fs::rename(file(), backup());
        WriteText(file(), contents);

        engine::LogCapture log;
        EXPECT_EQ(LoadAsOnStart(), progressed);
        EXPECT_EQ(ReadText(corrupt()), contents);
        const auto notice = RecordNotices::Take();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->title, "Progress restored");

        ASSERT_TRUE(UserData::Instance().Save());
        // The first save writes the restored record to the main file, and the second carries it
        // into the backup. After both, neither file holds the bad contents.
        ASSERT_TRUE(UserData::Instance().Save());
        EXPECT_EQ(LoadAsOnStart().HightestLevel(), 4);
        UserData backedUp;
        ASSERT_TRUE(Helper::Load(UserData::UserDataFile + ".bak", backedUp));
        EXPECT_EQ(backedUp.HightestLevel(), 4);
    }
}

TEST_F(ProgressSaveFile, RecordPathThatIsADirectoryIsSetAsideNotFatal) {
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup ? "with backup" : "without backup");
        fs::remove_all(dir);
        // The child directory makes the path non-empty, so the whole tree has to be moved aside
        // intact.
        fs::create_directories(file() / "inside");
        RecordNotices::Reset();
        if (withBackup) WriteText(backup(), nlohmann::json(Sample()).dump());

        engine::LogCapture log;
        EXPECT_EQ(LoadAsOnStart(), withBackup ? Sample() : Fresh());
        EXPECT_TRUE(fs::is_directory(corrupt() / "inside"));
        EXPECT_TRUE(LoggedErrorContaining(log, "not a regular file"));
        const auto notice = RecordNotices::Take();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->title, withBackup ? "Progress restored" : "Progress lost");
        EXPECT_FALSE(RecordNotices::Take());  // said once
        // A file can be saved under this name only because the directory has been moved away.
        EXPECT_TRUE(UserData::Instance().Save());
    }
}

// The record holds an access token: messages about a damaged record say
// where it breaks, never what it holds.
TEST_F(ProgressSaveFile, ErrorsAboutADamagedRecordNeverShowItsContents) {
    // The token sits before a syntax error, in an unterminated string, in a value of the wrong
    // type, and in a field meant for a number. Parser messages tend to quote the text last read,
    // so passing them on unchanged could put the token in the log.
    const std::string cases[] = {
        R"({"_accessToken": "secret-token-1", "_energy": 3, x})",
        R"({"_accessToken": "secret-token-1)",
        R"({"_accessToken": ["secret-token-1"]})",
        R"({"_energy": 3, "_scoin": "secret-token-1"})",
    };
    for (const std::string& contents : cases) {
        SCOPED_TRACE(contents);
        WriteText(file(), contents);
        engine::LogCapture log;
        LoadAsOnStart();
        // Without any line the loop below would pass without checking anything.
        ASSERT_FALSE(log.Lines().empty());
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find("secret"), std::string::npos) << line.text;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
}

// A data directory that cannot be written: play goes on, the player is told
// once, every later save tries again, and a save that works re-arms the notice.
TEST_F(ProgressSaveFile, FailingSavesNoticeOnceAndRetry) {
    ASSERT_TRUE(Sample().Save());
    const std::string good = ReadText(file());
    fs::create_directory(dir / "user.data.tmp");  // blocks every write
    engine::LogCapture log;
    UserData& record = UserData::Instance();
    // Two failures in a row have to leave one notice, so the second Take() below finds nothing.
    EXPECT_FALSE(record.Save());
    EXPECT_FALSE(record.Save());
    EXPECT_FALSE(RecordNotices::AllSaved());
    const auto notice = RecordNotices::Take();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "Cannot save");
    EXPECT_NE(notice->message.find(dir.string()), std::string::npos);
    EXPECT_FALSE(RecordNotices::Take());
    EXPECT_EQ(ReadText(file()), good);

    fs::remove(dir / "user.data.tmp");
    record.SetScoin(77);
    EXPECT_TRUE(record.Save());
    // LoadAsOnStart() forgets the instance that record refers to, so the code below fetches it
    // again.
    EXPECT_EQ(LoadAsOnStart().Scoin(), 77);
    fs::create_directory(dir / "user.data.tmp");
    EXPECT_FALSE(UserData::Instance().Save());
    // The successful save in between is what allows a second notice.
    EXPECT_TRUE(RecordNotices::Take());
}

}  // namespace
}  // namespace taptail::testing
