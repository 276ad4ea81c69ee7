#include "core/FileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

// The mode a new file gets: what the user's umask leaves of rw-rw-rw-.
mode_t NewFileMode()
{
    const mode_t Mask = umask(0);
    umask(Mask);
    return 0666 & ~Mask;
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
    const std::string Folder = Slash == std::string::npos ? "." : Target.substr(0, Slash + 1);
    const std::string Name = Slash == std::string::npos ? Target : Target.substr(Slash + 1);
    std::string Temporary = Folder + (Slash == std::string::npos ? "/." : ".") + Name + ".XXXXXX";

    const int Fd = mkstemp(Temporary.data());
    if (Fd < 0)
        throw EFileWrite(TWriteFailure::Create, errno, Path);
    const auto Fail = [&](TWriteFailure Why, int Errno, bool Open) {
        if (Open)
            Calls.Close(Fd);
        unlink(Temporary.c_str());
        throw EFileWrite(Why, Errno, Path);
    };

    // The replaced file keeps its mode; a new one gets the user's usual mode.
    struct stat Old;
    const mode_t Mode = stat(Target.c_str(), &Old) == 0 ? (Old.st_mode & 07777) : NewFileMode();
    if (fchmod(Fd, Mode) != 0)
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
