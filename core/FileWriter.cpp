#include "core/FileWriter.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Describe(TWriteFailure Why, int Errno, const std::string &Path)
{
    const char *What = "";
    switch (Why) {
    case TWriteFailure::NotRegular:
        return Path + ": not a regular file";
    case TWriteFailure::Create:
        What = "cannot create a file beside it";
        break;
    case TWriteFailure::Write:
        What = "cannot write";
        break;
    case TWriteFailure::Replace:
        What = "cannot replace it";
        break;
    }
    return Path + ": " + What + ": " + std::strerror(Errno);
}

// The file a save replaces: Path itself, or the regular file a link at Path points to.
std::string TargetOf(const std::string &Path)
{
    struct stat Link;
    if (lstat(Path.c_str(), &Link) != 0)
        return Path; // a new file
    std::string Target = Path;
    if (S_ISLNK(Link.st_mode)) {
        char Resolved[PATH_MAX];
        if (!realpath(Path.c_str(), Resolved))
            throw EFileWrite(TWriteFailure::Create, errno, Path);
        Target = Resolved;
    }
    struct stat File;
    if (stat(Target.c_str(), &File) != 0)
        throw EFileWrite(TWriteFailure::Create, errno, Path);
    if (!S_ISREG(File.st_mode))
        throw EFileWrite(TWriteFailure::NotRegular, 0, Path);
    return Target;
}

// A new file of its own beside the target, made with rw-rw-rw- so that the system applies the
// user's umask (and a folder's default ACL) as to any file saved; umask() itself would change
// the mask of the whole process for a moment, and of its other threads with it.
int CreateTemporary(const std::string &Folder, const std::string &Name, std::string &Temporary)
{
    // Short enough for a name of the longest length beside the target's.
    const std::string Base = Name.substr(0, 200);
    static std::atomic<unsigned> Counter{ 0 };
    std::random_device Random;
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        char Suffix[32];
        std::snprintf(Suffix, sizeof Suffix, ".%08x%04x", Random(), Counter++ & 0xffffu);
        Temporary = Folder + "." + Base + Suffix;
        const int Fd = open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (Fd >= 0 || errno != EEXIST)
            return Fd;
    }
    return -1;
}

} // namespace

EFileWrite::EFileWrite(TWriteFailure Why, int Errno, const std::string &Path)
    : std::runtime_error(Describe(Why, Errno, Path)), FWhy(Why), FErrno(Errno), FPath(Path)
{
}

const TFileCalls &SystemFileCalls()
{
    static const TFileCalls Calls{ ::write, ::fsync, ::close };
    return Calls;
}

void WriteWholeFile(const std::string &Path, std::string_view Bytes, const TFileCalls &Calls)
{
    const std::string Target = TargetOf(Path);
    const std::size_t Slash = Target.rfind('/');
    const std::string Folder = Slash == std::string::npos ? "./" : Target.substr(0, Slash + 1);
    const std::string Name = Slash == std::string::npos ? Target : Target.substr(Slash + 1);
    std::string Temporary;

    const int Fd = CreateTemporary(Folder, Name, Temporary);
    if (Fd < 0)
        throw EFileWrite(TWriteFailure::Create, errno, Path);
    const auto Fail = [&](TWriteFailure Why, int Errno, bool Open) {
        if (Open)
            Calls.Close(Fd);
        unlink(Temporary.c_str());
        throw EFileWrite(Why, Errno, Path);
    };

    // The replaced file keeps its mode; a new one has the user's usual mode already.
    if (struct stat Old; stat(Target.c_str(), &Old) == 0 && fchmod(Fd, Old.st_mode & 07777) != 0)
        Fail(TWriteFailure::Create, errno, true);

    for (std::size_t Done = 0; Done < Bytes.size();) {
        const ssize_t N = Calls.Write(Fd, Bytes.data() + Done, Bytes.size() - Done);
        if (N < 0 && errno == EINTR)
            continue;
        if (N <= 0)
            Fail(TWriteFailure::Write, N < 0 ? errno : ENOSPC, true);
        Done += static_cast<std::size_t>(N);
    }
    // A full disk may show only here, when the file system writes out what it held back.
    if (Calls.Sync(Fd) != 0)
        Fail(TWriteFailure::Write, errno, true);
    if (Calls.Close(Fd) != 0)
        Fail(TWriteFailure::Write, errno, false);
    if (rename(Temporary.c_str(), Target.c_str()) != 0)
        Fail(TWriteFailure::Replace, errno, false);

    // The new name is on the disk once the folder is: best effort, the file itself is whole.
    if (const int Dir = open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); Dir >= 0) {
        fsync(Dir);
        close(Dir);
    }
}
