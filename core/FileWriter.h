// The one way the program saves a file: whole, or not at all. The bytes go to a temporary file
// beside the target; every write, the flush to the disk and the close are checked, and only
// then does the temporary file replace the target. On any failure the old file stays as it was,
// the temporary file is removed and EFileWrite says why.
//
// Only a regular file is replaced: a device, a FIFO, a socket or a folder at the path is refused
// (a save must never turn /dev/full into a file). A symbolic link to a regular file stays a
// link, and the file it points to is replaced, as editors do.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

enum class TWriteFailure {
    NotRegular, // the path names a device, a FIFO, a socket or a folder
    Create, // the temporary file cannot be made (no such folder, no right to write there)
    Write, // a write or the flush failed (a full disk)
    Replace, // the temporary file could not take the target's place
};

class EFileWrite : public std::runtime_error
{
public:
    EFileWrite(TWriteFailure Why, int Errno, const std::string &Path);

    TWriteFailure Why() const { return FWhy; }
    // The system's error number (0 for NotRegular).
    int Errno() const { return FErrno; }
    const std::string &Path() const { return FPath; }

private:
    TWriteFailure FWhy;
    int FErrno;
    std::string FPath;
};

// The system calls the writer makes, so that a test can make one fail (a full disk) without
// filling one.
struct TFileCalls
{
    ssize_t (*Write)(int Fd, const void *Data, std::size_t Size);
    int (*Sync)(int Fd);
    int (*Close)(int Fd);
};
const TFileCalls &SystemFileCalls();

// Writes Bytes to Path as described above; EFileWrite on failure.
void WriteWholeFile(const std::string &Path, std::string_view Bytes,
                    const TFileCalls &Calls = SystemFileCalls());
