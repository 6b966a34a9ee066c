#include "driver/Driver.h"
#include "game/app/Main.h"
#include "headless/HeadlessHost.h"
#include "host/DiskStorage.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace pelmora {
namespace {

namespace fs = std::filesystem;

std::string modeOf(const fs::path& path) {
    return fmt::format("{:o}", static_cast<unsigned>(fs::symlink_status(path).permissions()));
}

/// Each file and folder at any depth in the folder that others than its owner may read, write or enter, with its mode.
std::vector<std::string> sharedIn(const fs::path& folder) {
    std::vector<std::string> shared;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if ((entry.symlink_status().permissions() & (fs::perms::group_all | fs::perms::others_all)) !=
            fs::perms::none) {
            shared.push_back(entry.path().lexically_relative(folder).string() + " " + modeOf(entry.path()));
        }
    }
    return shared;
}

/// The mask of most systems, which lets others read what a program makes, for as long as it lives.
struct UsualMask {
    const mode_t previous = ::umask(S_IWGRP | S_IWOTH);

    ~UsualMask() { ::umask(previous); }
};

TEST(DataFolder, WhatAGameKeepsInAFolderThatOthersCouldReadIsTheOwnersAlone) {
    const UsualMask mask;
    const TemporaryFolder temporary;
    const fs::path folder = temporary.path() / "pelmora";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    {
        HeadlessHost host({.storage = std::make_shared<DiskStorage>(folder)});
        const auto game = make<Main>(GameOptions{});
        Driver driver(host);
        // Past the privacy questions into the first level, which ends with scores and diamonds in the cloud.
        for (const char* command : {"settle", "choose 1", "settle", "choose 2", "settle", "tap Play", "settle",
                                    "tap Next", "wait 50", "settle", "autoplay", "settle"}) {
            ASSERT_EQ(driver.answer(command)["error"].asText(), std::nullopt) << command;
        }
        ASSERT_TRUE(fs::exists(folder / "servers.sqlite-wal"));
        EXPECT_THAT(sharedIn(folder), testing::IsEmpty());
    }
    EXPECT_THAT(sharedIn(folder), testing::IsEmpty());
    EXPECT_EQ(modeOf(folder), "700");
}

} // namespace
} // namespace pelmora
