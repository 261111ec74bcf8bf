/*
 * Replaces a file through a temp file and two renames, and reads it back with the backup as
 * fallback. Write fills and syncs the temp file, renames the current file to the backup, renames
 * the temp file into place and then syncs the directory; that order keeps a complete copy under
 * one of the names Read looks at. Read passes the file and then the backup through ReadCopy, which
 * hands the text to the caller's parser and has MoveAside rename a rejected copy. Temp and backup
 * names derive from path_, so writes to the same path must not overlap.
 */
#include "game/progress/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/log/Log.h"

namespace taptail {
namespace fs = std::filesystem;
namespace {

SaveFile::InterruptHook& Hook() {
    // One hook serves the whole process, so a hook set by a test affects each SaveFile until it is
    // replaced. An empty one lets every step run.
    static SaveFile::InterruptHook hook;
    return hook;
}

bool Interrupted(SaveFile::Step step) {
    return Hook() && Hook()(step);
}

std::string ErrnoText() {
    // Reads errno as it stands, so it must be called before anything else that may change it.
    return std::strerror(errno);
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link still counts as existing. A path
    // that cannot be examined counts as absent.
    return fs::exists(fs::symlink_status(path, error));
}

// Closes on every way out; Close reports the one error a late write may give.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // The member becomes -1 before the close, so the destructor cannot close the same number again
    // after the system has given it to another file.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

  private:
    int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked: if 4 of 10 go out, the loop moves on by 4 and
        // offers the other 6. A call interrupted by a signal is repeated from the same place.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A rename changes the directory, not the file, so syncing the file alone does not make its new
// name durable.
bool SyncDirectory(const fs::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0 && fd.Close();
}

fs::path DirectoryOf(const fs::path& path) {
    // A bare file name has an empty parent path, which cannot be opened or created; "." stands for
    // the current directory.
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

bool EnsureDirectory(const fs::path& directory, std::string& error) {
    std::error_code code;
    if (fs::is_directory(directory, code)) return true;
    // create_directories also returns false when the directory is already there, for instance
    // because another process has just made it, so only a set error code counts as failure.
    if (!fs::create_directories(directory, code) && code) {
        error = "cannot create the directory " + directory.string() + ": " + code.message();
        return false;
    }
    // The record holds an access token: the directory is the owner's alone.
    fs::permissions(directory, fs::perms::owner_all, code);
    return true;
}

}  // namespace

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {}

fs::path SaveFile::backupPath() const {
    // The suffix is added to the full name, so "a.json" gives "a.json.bak" in the same directory.
    // The renames in Write depend on that, since rename cannot cross file systems.
    return fs::path(path_.string() + ".bak");
}

fs::path SaveFile::tempPath() const {
    return fs::path(path_.string() + ".tmp");
}

void SaveFile::SetInterruptHookForTests(InterruptHook hook) {
    Hook() = std::move(hook);
}

bool SaveFile::Write(const std::string& contents) const {
    const fs::path temp = tempPath();
    const auto fail = [&](const std::string& what) {
        engine::Log::Error("Cannot save " + path_.string() + ": " + what);
        return false;
    };
    // The message is built before the call, so its errno text still describes the failed step and
    // not the removal done here.
    const auto failAndDiscard = [&](const std::string& what) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(what);
    };

    std::string error;
    if (!EnsureDirectory(DirectoryOf(path_), error)) return fail(error);

    if (Interrupted(Step::CreateTemp)) return false;
    // O_TRUNC empties a temp file left by an interrupted write, so its old bytes cannot trail
    // behind shorter new contents.
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) return fail("cannot create " + temp.string() + ": " + ErrnoText());
    // A temp file left by an earlier run may carry wider permissions.
    if (::fchmod(fd.get(), S_IRUSR | S_IWUSR) != 0)
        return failAndDiscard("cannot restrict " + temp.string() + ": " + ErrnoText());

    // Writing in two parts gives the hook a point where the temp file is incomplete. Five bytes go
    // out as 2 and 3; empty contents write nothing in either part.
    const std::size_t half = contents.size() / 2;
    if (Interrupted(Step::WriteFirstHalf)) return false;
    if (!WriteAll(fd.get(), contents.data(), half))
        return failAndDiscard("cannot write " + temp.string() + ": " + ErrnoText());
    if (Interrupted(Step::WriteSecondHalf)) return false;
    if (!WriteAll(fd.get(), contents.data() + half, contents.size() - half))
        return failAndDiscard("cannot write " + temp.string() + ": " + ErrnoText());

    if (Interrupted(Step::SyncTemp)) return false;
    // The data must reach the disk before any rename. Otherwise a power loss could leave the final
    // name on a file whose contents were never stored.
    if (::fsync(fd.get()) != 0 || !fd.Close())
        return failAndDiscard("cannot flush " + temp.string() + ": " + ErrnoText());

    if (Interrupted(Step::KeepBackup)) return false;
    // A first save has nothing to back up. From the next rename until the temp file is moved,
    // path_ does not exist and Read relies on the backup alone.
    const bool hadFile = Exists(path_);
    if (hadFile && ::rename(path_.c_str(), backupPath().c_str()) != 0)
        return failAndDiscard("cannot keep the backup " + backupPath().string() + ": " +
                              ErrnoText());

    if (Interrupted(Step::MoveIntoPlace)) return false;
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        // The text is taken before the old file is put back, because that rename may overwrite
        // errno.
        const std::string reason = ErrnoText();
        if (hadFile) ::rename(backupPath().c_str(), path_.c_str());
        return failAndDiscard("cannot replace the file: " + reason);
    }

    if (Interrupted(Step::SyncDirectory)) return false;
    // The temp name is gone and the new contents already stand under path_, so there is nothing to
    // discard. False here means that the renames may not be on disk yet.
    if (!SyncDirectory(DirectoryOf(path_)))
        return fail("the new file may not survive a power loss: " + ErrnoText());
    return true;
}

SaveFile::ReadOutcome SaveFile::Read(const Parser& parse) const {
    // Taken before ReadCopy, which may move the file aside. The last line needs to know whether
    // there was a file at the start, to tell Restored from Loaded.
    const bool hasFile = Exists(path_);
    if (hasFile && ReadCopy(path_, parse)) return ReadOutcome::Loaded;
    if (!Exists(backupPath())) {
        if (!hasFile) return ReadOutcome::Missing;
        engine::Log::Error("No backup of " + path_.string() + ": starting afresh");
        return ReadOutcome::Lost;
    }
    if (!ReadCopy(backupPath(), parse)) {
        engine::Log::Error("No readable copy of " + path_.string() + ": starting afresh");
        return ReadOutcome::Lost;
    }
    engine::Log::Info("Restored " + path_.string() + " from " + backupPath().string());
    // Only the backup there: a save was cut off between its two renames,
    // and the backup is the record as last saved.
    return hasFile ? ReadOutcome::Restored : ReadOutcome::Loaded;
}

bool SaveFile::ReadCopy(const fs::path& copy, const Parser& parse) const {
    // A record is a few kilobytes; anything this large is not one.
    constexpr std::uintmax_t kMaxBytes = 16 * 1024 * 1024;
    std::error_code sizeError;
    // Checked before reading, so an oversized file is never pulled into memory. If the size cannot
    // be found, the checks below decide.
    if (const auto size = fs::file_size(copy, sizeError); !sizeError && size > kMaxBytes) {
        MoveAside(copy, "too large to be a record: " + std::to_string(size) + " bytes");
        return false;
    }
    // A directory (or a device) opens as a stream but breaks on reading.
    std::error_code typeError;
    if (!fs::is_regular_file(copy, typeError)) {
        MoveAside(copy, "not a regular file");
        return false;
    }
    std::ifstream in(copy, std::ios::binary);
    if (!in) {
        MoveAside(copy, "cannot be opened: " + ErrnoText());
        return false;
    }
    std::string text;
    try {
        // The iterators read the stream buffer directly, so an exception thrown there does not
        // mark the stream. The handler sets badbit itself, and both kinds of read error meet in
        // the check below.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        in.setstate(std::ios::badbit);
    }
    if (in.bad()) {
        MoveAside(copy, "cannot be read: " + ErrnoText());
        return false;
    }
    if (const auto reason = parse(text)) {
        MoveAside(copy, *reason);
        return false;
    }
    return true;
}

void SaveFile::MoveAside(const fs::path& copy, const std::string& reason) const {
    // An earlier damaged copy is kept: each new one takes the next number.
    constexpr int kMaxCopies = 100;
    fs::path aside(copy.string() + ".corrupt");
    // Tries ".corrupt", then ".corrupt.1" to ".corrupt.99". If all 100 names are taken, the loop
    // ends on the last one and the rename replaces that copy.
    for (int n = 1; Exists(aside) && n < kMaxCopies; ++n)
        aside = fs::path(copy.string() + ".corrupt." + std::to_string(n));
    const std::string replacing = Exists(aside) ? " (replacing the copy kept there)" : "";
    const std::string damaged = "Save file " + copy.string() + " is damaged (" + reason + ")";
    if (::rename(copy.c_str(), aside.c_str()) != 0) {
        engine::Log::Error(damaged + " and cannot be moved aside: " + ErrnoText());
        return;
    }
    engine::Log::Error(damaged + "; moved aside as " + aside.string() + replacing);
}

}  // namespace taptail
