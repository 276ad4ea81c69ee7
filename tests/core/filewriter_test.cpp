// The one file writer: whole or not at all, on a full disk, in a folder that cannot be written,
// at a path that is no regular file, and through a link. After every failure the old file is
// byte for byte what it was and no temporary file is left beside it.
#include "core/FileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Read(const std::string &Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Bytes;
    Bytes << In.rdbuf();
    return Bytes.str();
}

void Put(const std::string &Path, const std::string &Bytes)
{
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Bytes;
}

std::set<std::string> Names(const std::string &Folder)
{
    std::set<std::string> Found;
    if (DIR *Dir = opendir(Folder.c_str())) {
        while (const dirent *Entry = readdir(Dir))
            if (std::string Name = Entry->d_name; Name != "." && Name != "..")
                Found.insert(Name);
        closedir(Dir);
    }
    return Found;
}

mode_t ModeOf(const std::string &Path)
{
    struct stat St
    {
    };
    EXPECT_EQ(lstat(Path.c_str(), &St), 0) << Path;
    return St.st_mode;
}

// A fresh folder of its own for each test, removed with what is in it.
class FileWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char Template[] = "/tmp/filewriter-XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Folder = Template;
        Old = Folder + "/keep.svg";
        Put(Old, OldBytes);
    }
    void TearDown() override
    {
        for (const std::string &Mount : Mounts)
            umount2(Mount.c_str(), MNT_DETACH);
        chmod(Folder.c_str(), 0700);
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
    // A small file system of its own at Folder/Name (tmpfs); false where the test may not
    // mount one (not root, or no right to mount in this container).
    bool MountTmpfs(const std::string &Name, const char *Options)
    {
        const std::string At = Folder + "/" + Name;
        mkdir(At.c_str(), 0755);
        if (geteuid() != 0 || mount("tmpfs", At.c_str(), "tmpfs", 0, Options) != 0)
            return false;
        Mounts.push_back(At);
        return true;
    }
    // The old file and its folder as they were before the failed save.
    void ExpectUntouched(const std::string &File, const std::string &Bytes)
    {
        EXPECT_EQ(Read(File), Bytes) << File;
        const std::string In = File.substr(0, File.rfind('/'));
        const std::set<std::string> Left = Names(In);
        EXPECT_EQ(Left, (std::set<std::string>{ File.substr(File.rfind('/') + 1) }))
                << "a temporary file left in " << In;
    }

    const std::string OldBytes = "<svg>the old sheet</svg>\n";
    const std::string NewBytes = std::string(3000, 'x') + "\n";
    std::string Folder;
    std::string Old;
    std::vector<std::string> Mounts;
};

TEST_F(FileWriterTest, ReplacesTheFileWhole)
{
    WriteWholeFile(Old, NewBytes);
    EXPECT_EQ(Read(Old), NewBytes);
    EXPECT_EQ(Names(Folder), (std::set<std::string>{ "keep.svg" }));
}

// The failures a disk gives, made at each step of the writer: the first write, a write after
// some bytes went, a write that writes nothing, the flush to the disk, the close.
struct TFault
{
    const char *Name;
    int FailingWrite; // the number of the write call that fails, 0: none
    bool WriteReturnsZero;
    bool SyncFails;
    bool CloseFails;
    int Errno;
};
TFault Fault;
int WriteCalls = 0;

ssize_t FaultyWrite(int Fd, const void *Data, std::size_t Size)
{
    ++WriteCalls;
    if (WriteCalls == Fault.FailingWrite) {
        if (Fault.WriteReturnsZero)
            return 0;
        errno = Fault.Errno;
        return -1;
    }
    // Short writes, so that a later call can fail with part of the file on the disk.
    return ::write(Fd, Data, Size < 1000 ? Size : 1000);
}
int FaultySync(int Fd)
{
    if (Fault.SyncFails) {
        errno = Fault.Errno;
        return -1;
    }
    return ::fsync(Fd);
}
int FaultyClose(int Fd)
{
    ::close(Fd);
    if (Fault.CloseFails) {
        errno = Fault.Errno;
        return -1;
    }
    return 0;
}

class FileWriterFaults : public FileWriterTest, public ::testing::WithParamInterface<TFault>
{
};

TEST_P(FileWriterFaults, LeaveTheOldFileWhole)
{
    Fault = GetParam();
    WriteCalls = 0;
    const TFileCalls Calls{ FaultyWrite, FaultySync, FaultyClose };
    try {
        WriteWholeFile(Old, NewBytes, Calls);
        FAIL() << "a failed save reported as success";
    } catch (const EFileWrite &E) {
        EXPECT_EQ(E.Why(), TWriteFailure::Write);
        EXPECT_EQ(E.Errno(), Fault.WriteReturnsZero ? ENOSPC : Fault.Errno);
        EXPECT_EQ(E.Path(), Old);
    }
    ExpectUntouched(Old, OldBytes);
}

INSTANTIATE_TEST_SUITE_P(
        Injected, FileWriterFaults,
        ::testing::Values(TFault{ "FirstWriteNoSpace", 1, false, false, false, ENOSPC },
                          TFault{ "ThirdWriteNoSpace", 3, false, false, false, ENOSPC },
                          TFault{ "WriteWritesNothing", 2, true, false, false, 0 },
                          TFault{ "QuotaAtWrite", 1, false, false, false, EDQUOT },
                          TFault{ "SyncFails", 0, false, true, false, EIO },
                          TFault{ "SyncNoSpace", 0, false, true, false, ENOSPC },
                          TFault{ "CloseFails", 0, false, false, true, EIO }),
        [](const ::testing::TestParamInfo<TFault> &Info) { return std::string(Info.param.Name); });

// A real full disk: a 64 KiB tmpfs filled to the brim, and one with a little room left that a
// larger file does not fit in.
TEST_F(FileWriterTest, FullDiskLeavesTheOldFileWhole)
{
    if (!MountTmpfs("small", "size=64k,mode=0755")) {
        GTEST_SKIP() << "mounting a tmpfs needs root (CI runs the tests as root)";
    }
    const std::string Small = Folder + "/small";
    const std::string Kept = Small + "/keep.svg";
    Put(Kept, OldBytes);
    for (const std::size_t Room : { std::size_t(0), std::size_t(8192) }) {
        SCOPED_TRACE(Room);
        // Fill what is left but Room, a page at a time, as far as it goes.
        const std::string Filler = Small + "/filler";
        {
            const int Fd = open(Filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(Fd, 0);
            const std::string Page(4096, 'f');
            while (::write(Fd, Page.data(), Page.size()) == ssize_t(Page.size())) { }
            const off_t Filled = lseek(Fd, 0, SEEK_END);
            ::close(Fd);
            if (Room > 0) {
                ASSERT_EQ(truncate(Filler.c_str(), Filled - off_t(Room)), 0);
            }
        }
        try {
            WriteWholeFile(Kept, std::string(40000, 'y'));
            FAIL() << "a save to a full disk reported as success";
        } catch (const EFileWrite &E) {
            EXPECT_EQ(E.Why(), TWriteFailure::Write);
            EXPECT_EQ(E.Errno(), ENOSPC);
        }
        EXPECT_EQ(Read(Kept), OldBytes);
        EXPECT_EQ(Names(Small), (std::set<std::string>{ "filler", "keep.svg" }));
        unlink(Filler.c_str());
    }
}

// A folder the user may not write in: the temporary file cannot be made. Root may write in any
// folder, so as root the folder is a file system mounted read-only.
TEST_F(FileWriterTest, ReadOnlyFolderLeavesTheOldFileWhole)
{
    std::string Locked = Folder + "/locked";
    if (geteuid() == 0) {
        if (!MountTmpfs("locked", "size=64k,mode=0755")) {
            GTEST_SKIP() << "as root a read-only folder needs a read-only mount";
        }
        Put(Locked + "/keep.svg", OldBytes);
        ASSERT_EQ(mount("tmpfs", Locked.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    } else {
        mkdir(Locked.c_str(), 0755);
        Put(Locked + "/keep.svg", OldBytes);
        chmod(Locked.c_str(), 0555);
    }
    try {
        WriteWholeFile(Locked + "/keep.svg", NewBytes);
        FAIL() << "a save into a read-only folder reported as success";
    } catch (const EFileWrite &E) {
        EXPECT_EQ(E.Why(), TWriteFailure::Create);
        EXPECT_TRUE(E.Errno() == EACCES || E.Errno() == EROFS) << E.what();
    }
    ExpectUntouched(Locked + "/keep.svg", OldBytes);
    chmod(Locked.c_str(), 0755);
}

// What is not a regular file is refused, and stays what it was: a FIFO, a folder, a device
// through a link (as root the device node would otherwise become a file).
TEST_F(FileWriterTest, RefusesWhatIsNotARegularFile)
{
    const std::string Fifo = Folder + "/pipe";
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0644), 0);
    const std::string Sub = Folder + "/folder";
    ASSERT_EQ(mkdir(Sub.c_str(), 0755), 0);
    const std::string Device = Folder + "/full";
    ASSERT_EQ(symlink("/dev/full", Device.c_str()), 0);
    struct stat Before
    {
    };
    ASSERT_EQ(stat("/dev/full", &Before), 0);

    for (const std::string &Path : { Fifo, Sub, Device, std::string("/dev/full") }) {
        SCOPED_TRACE(Path);
        try {
            WriteWholeFile(Path, NewBytes);
            FAIL() << "written";
        } catch (const EFileWrite &E) {
            EXPECT_EQ(E.Why(), TWriteFailure::NotRegular);
            EXPECT_EQ(std::string(E.what()), Path + ": not a regular file");
        }
    }
    EXPECT_TRUE(S_ISFIFO(ModeOf(Fifo)));
    EXPECT_TRUE(S_ISDIR(ModeOf(Sub)));
    EXPECT_TRUE(S_ISLNK(ModeOf(Device)));
    struct stat After
    {
    };
    ASSERT_EQ(stat("/dev/full", &After), 0);
    EXPECT_TRUE(S_ISCHR(After.st_mode));
    EXPECT_EQ(After.st_rdev, Before.st_rdev);
    EXPECT_EQ(Names(Folder), (std::set<std::string>{ "folder", "full", "keep.svg", "pipe" }));
}

// Through a link to a regular file in another folder: the link stays a link, the file it points
// to is replaced, and the temporary file was made beside that file (no trace in either folder).
TEST_F(FileWriterTest, ThroughALinkReplacesItsTarget)
{
    const std::string Other = Folder + "/other";
    ASSERT_EQ(mkdir(Other.c_str(), 0755), 0);
    const std::string Link = Other + "/link.svg";
    ASSERT_EQ(symlink("../keep.svg", Link.c_str()), 0);

    WriteWholeFile(Link, NewBytes);
    EXPECT_TRUE(S_ISLNK(ModeOf(Link)));
    char Points[PATH_MAX] = {};
    ASSERT_GT(readlink(Link.c_str(), Points, sizeof Points - 1), 0);
    EXPECT_STREQ(Points, "../keep.svg");
    EXPECT_EQ(Read(Old), NewBytes);
    EXPECT_EQ(Names(Other), (std::set<std::string>{ "link.svg" }));
    EXPECT_EQ(Names(Folder), (std::set<std::string>{ "keep.svg", "other" }));

    // And a failure through the link leaves its target whole.
    Fault = { "FirstWriteNoSpace", 1, false, false, false, ENOSPC };
    WriteCalls = 0;
    EXPECT_THROW(WriteWholeFile(Link, OldBytes, { FaultyWrite, FaultySync, FaultyClose }),
                 EFileWrite);
    EXPECT_EQ(Read(Old), NewBytes);
    EXPECT_EQ(Names(Folder), (std::set<std::string>{ "keep.svg", "other" }));
}

// A new file has the mode the user's umask gives every file; a replaced one keeps its own.
TEST_F(FileWriterTest, ModeOfNewAndReplacedFiles)
{
    const mode_t Was = umask(027);
    const std::string New = Folder + "/new.csv";
    WriteWholeFile(New, NewBytes);
    umask(Was);
    EXPECT_EQ(ModeOf(New) & 07777, mode_t(0640));

    ASSERT_EQ(chmod(Old.c_str(), 0604), 0);
    WriteWholeFile(Old, NewBytes);
    EXPECT_EQ(ModeOf(Old) & 07777, mode_t(0604));
    EXPECT_TRUE(S_ISREG(ModeOf(Old)));
}

// A missing folder is the temporary file's failure, said with the path the user gave.
TEST_F(FileWriterTest, MissingFolder)
{
    const std::string Path = Folder + "/no/such.svg";
    try {
        WriteWholeFile(Path, NewBytes);
        FAIL() << "written";
    } catch (const EFileWrite &E) {
        EXPECT_EQ(E.Why(), TWriteFailure::Create);
        EXPECT_EQ(E.Errno(), ENOENT);
        EXPECT_EQ(E.Path(), Path);
    }
}

} // namespace
