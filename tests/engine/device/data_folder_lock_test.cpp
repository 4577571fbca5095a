#include "engine/device/data_folder_lock.hpp"
#include "engine/device/temp_folder.hpp"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace engine {
namespace {

using State = DataFolderLock::State;

/// Kills and reaps a child process when the test leaves, however it leaves.
struct Child {
    pid_t pid = 0;
    ~Child() { End(); }
    void End() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        pid = 0;
    }
};

// Two games in one process (as the tests run them) are told apart by folder: the same folder is
// refused, another is not, and a folder let go can be held again.
TEST(DataFolderLock, HoldsOneFolderOnceAndOthersApart) {
    testing::TempFolder folder;
    testing::TempFolder other;
    {
        DataFolderLock first(folder.Path());
        ASSERT_EQ(first.GetState(), State::Held) << first.Problem();
        DataFolderLock second(folder.Path());
        EXPECT_EQ(second.GetState(), State::InUse);
        EXPECT_EQ(second.Holder(), ::getpid());
        EXPECT_EQ(second.Folder(), folder.Path());
        EXPECT_TRUE(DataFolderLock(other.Path()).Held());
    }
    EXPECT_TRUE(DataFolderLock(folder.Path()).Held());

    DataFolderLock missing(folder.Path("no-such-folder"));
    EXPECT_EQ(missing.GetState(), State::Unlockable);
    EXPECT_NE(missing.Problem().find("no-such-folder/petal-rush.lock"), std::string::npos)
        << missing.Problem();
}

// A killed holder lets the folder go at once; a program the game started (a browser opened for a link)
// does not keep it held after the game has gone.
TEST(DataFolderLock, AKilledHolderOrItsChildrenNeverBlockTheNextStart) {
    testing::TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    Child holder{::fork()};
    ASSERT_GE(holder.pid, 0);
    if (holder.pid == 0) {
        ::close(ready[0]);
        DataFolderLock lock(folder.Path());
        const char held = lock.Held() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(held, 'y');
    DataFolderLock refused(folder.Path());
    EXPECT_EQ(refused.GetState(), State::InUse);
    EXPECT_EQ(refused.Holder(), holder.pid);
    holder.End();
    EXPECT_TRUE(DataFolderLock(folder.Path()).Held());

    Child child;
    {
        DataFolderLock lock(folder.Path());
        ASSERT_TRUE(lock.Held());
        const char* argv[] = {"sleep", "30", nullptr};
        ASSERT_EQ(::posix_spawnp(&child.pid, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ),
                  0);
    }
    EXPECT_TRUE(DataFolderLock(folder.Path()).Held()) << "the started program kept the folder held";
}

} // namespace
} // namespace engine
