// Leaderboards and achievements on this machine.
#pragma once

#include <filesystem>

#include "engine/services.h"
#include "host/services/context.h"
#include "host/services/list_screen.h"
#include "host/services/records.h"

namespace host {

// Keeps no copy of the records between requests: the members hold only the connection state, the
// file's path, whether the last read failed, and the open screen.
class LocalGames : public engine::GameServices {
public:
    // Counts from 1, so kBadRequest is 2 and kStorageFailed is 3, and no error here has the code
    // 0.
    enum ErrorCode { kNotConnected = 1, kBadRequest, kStorageFailed };

    LocalGames(const ServiceContext& context, bool connected);

    void init(Listener listener) override;
    void signIn(Listener listener) override;
    bool isConnected() const override { return connected_; }
    void askIsConnected(Listener listener) override;

    void loadBoards(Listener listener) override;
    void loadTopScores(const std::string& board, int limit, Listener listener) override;

    void submitScore(const std::string& board, std::int64_t milliseconds, Listener listener) override;
    void unlock(const std::string& achievement, Listener listener) override;
    void showLeaderboards(Listener listener) override;
    void showAchievements(Listener listener) override;

private:
    using ListFiller = void (*)(ListScreen&, const Records&);

    Result success() const;
    // Lets `request` work on the records as the file holds them now, if the player is connected.
    Result withRecords(const std::function<Result(Records&)>& request);
    // Writes the whole file, so `records` must be the full set that was loaded, with the change
    // made in it.
    Result save(const Records& records) const;
    Result showScreen(const Traducao& title, ListFiller fill);
    void answer(Listener listener, Result result) const;

    // Held by reference, so the context must outlive this object.
    const ServiceContext& context_;
    bool connected_;
    std::filesystem::path file_;
    bool unreadable_ = false;  // at the last request
    // The screen shown last, kept so that the next one can replace it.
    engine::Ref<engine::Group> screen_;
};

}  // namespace host
