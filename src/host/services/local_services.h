// Stand-ins for the outside services that work on this machine alone, with no network.
#pragma once

#include "host/options.h"
#include "host/services/local_games.h"
#include "host/services/reminders.h"
#include "host/services/sample_ads.h"

namespace host {

// To be destroyed before the engine.
class LocalServices : private engine::Store {
public:
    LocalServices(engine::Engine& engine, const Options& options, Journal journal);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    engine::Services clients() { return {games_, ads_, reminders_, *this}; }
    LocalReminders& reminders() { return reminders_; }

    // Asked whenever something is shown. Until this is called, the services speak the locale's language.
    void setLanguageSource(std::function<Lingua()> source) { context_.language = std::move(source); }

private:
    void showPage(const Listing& listing) override;

    ServiceContext context_;
    LocalGames games_;
    SampleAds ads_;
    LocalReminders reminders_;
};

}  // namespace host
