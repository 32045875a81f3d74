/*
 * Builds the local services around one shared context, and plays the store itself by showing an
 * alert that names the package.
 */
#include "host/services/local_services.h"

#include "engine/widgets/alert.h"

namespace host {
namespace {

constexpr Traducao kStorePage{"Página na loja", "Página en la tienda", "Store page"};
constexpr Traducao kStoreText{
    "Em um celular, a loja abriria agora a página de:", "En un móvil, la tienda abriría ahora la página de:",
    "On a phone, the store would now open the page of:"};

}  // namespace

// The services keep references to context_, so it has to be declared before them: it is then built
// first and destroyed last, when the reminders' destructor has already made its final use of it.
LocalServices::LocalServices(engine::Engine& engine, const Options& options, Journal journal)
    : context_{engine, std::move(journal),
               [&engine] { return linguaDoCodigo(engine.system.info().language); }},
      games_(context_, !options.offline),
      ads_(context_, options.demoAds),
      reminders_(context_) {}

void LocalServices::showPage(const Listing& listing) {
    context_.journal({{"event", "store"}, {"package", listing.androidPackage}});
    engine::drawAlert(context_.engine, {.title = context_.say(kStorePage),
                                        .text = context_.say(kStoreText) + '\n' + listing.androidPackage});
}

}  // namespace host
