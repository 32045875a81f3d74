// The stand-ins on the headless host, with no game above them.
#pragma once

#include <gmock/gmock.h>

#include "host/services/local_services.h"
#include "support/OrdinaryUser.h"
#include "support/TempDir.h"
#include "support/Viewer.h"

class ServicesTest : public testing::Test {
protected:
    static constexpr std::chrono::sys_seconds kStart =
        std::chrono::sys_days(std::chrono::year(2025) / 3 / 14) + 11h;

    ServicesTest() { restart(); }

    // A new run on the same documents, with `options` as they are now.
    void restart() {
        services.reset();
        player.emplace(options, kStart);
        services.emplace(player->engine, options, player->host.journal());
    }

    // Meanwhile the file cannot be read, though it could be renamed or replaced.
    void whileUnreadable(const std::filesystem::path& file, const engine::Callback& action) {
        using std::filesystem::perms;
        permissions(documents.path(), perms::all);
        permissions(file, perms::none);
        {
            const OrdinaryUser user;
            action();
        }
        permissions(file, perms::owner_all);
    }

    TempDir documents;
    host::Options options{.documents = documents.path()};
    std::optional<Viewer> player;
    std::optional<host::LocalServices> services;
};
