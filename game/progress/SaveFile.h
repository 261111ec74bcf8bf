#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace taptail {

// One record file in the data directory, with the previous good copy beside
// it as "<name>.bak". Writes are atomic and durable: the new contents go to
// "<name>.tmp" (owner read/write only), are synced, and are renamed over the
// file, so a write interrupted at any point leaves either the old or the new
// contents readable (from the file, or from the backup while the file is
// briefly absent).
class SaveFile {
  public:
    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path backupPath() const;
    std::filesystem::path tempPath() const;

    // Replaces the contents, creating the directory if needed. False, with an
    // error line, when any step fails; the last good file then stays in place.
    bool Write(const std::string& contents) const;

    // Checks a copy's text: nothing when it is good, else the reason.
    using Parser = std::function<std::optional<std::string>(const std::string& text)>;
    // How a read went: the file (or the backup alone, left by a save cut
    // off between its renames), the backup in place of a damaged file,
    // nothing there at all (a first start), or nothing usable left.
    enum class ReadOutcome { Loaded, Restored, Missing, Lost };
    // Offers the file, else its backup, to the parser. A copy that cannot be
    // read, that is not a regular file or that the parser rejects is moved
    // aside as "<name>.corrupt" (numbered when that name is taken) with an
    // error line. With Missing or Lost the caller starts from a fresh record.
    ReadOutcome Read(const Parser& parse) const;

    // The steps of Write, in order, for tests that interrupt it.
    enum class Step {
        CreateTemp,
        WriteFirstHalf,
        WriteSecondHalf,
        SyncTemp,
        KeepBackup,
        MoveIntoPlace,
        SyncDirectory,
    };
    // Test hook: called before each step; returning true abandons the write
    // right there, leaving the files as a killed process would.
    using InterruptHook = std::function<bool(Step)>;
    static void SetInterruptHookForTests(InterruptHook hook);

  private:
    bool ReadCopy(const std::filesystem::path& copy, const Parser& parse) const;
    void MoveAside(const std::filesystem::path& copy, const std::string& reason) const;

    std::filesystem::path path_;
};

}  // namespace taptail
