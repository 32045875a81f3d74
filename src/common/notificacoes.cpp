/*
 * Rebuilds the whole schedule of reminders on each call. The pending ones are cancelled before the
 * setting is read, so switching reminders off clears them and a repeated call does not double
 * them.
 */
#include "common/notificacoes.h"

namespace {

constexpr std::array kHoras{12, 20};
constexpr std::array kDiasDepois{1, 2, 3, 4, 5, 10, 15};

constexpr Traducao kTextoDeHoje{"Que tal continuar treinando sua memória?",
                                "Qué tal continuar entrenando tu memoria?",
                                "How about continuing to train your memory?"};
constexpr Traducao kTextoDeOutroDia{
    "Você já treinou sua memória hoje?\nQue tal continuar o treinamento?",
    "Has entrenado tu memoria hoy?\nQué tal continuar el entrenamiento?",
    "Have you trained your memory today?\nHow about continuing the training?"};

// By the wall clock of that day, whether or not daylight saving has begun or ended by then.
std::chrono::sys_seconds momento(std::tm dia, int diasDepois, int hora) {
    // The day may run past the end of the month, as mktime carries it over: 28 April plus 5 is day
    // 33, which becomes 3 May.
    dia.tm_mday += diasDepois;
    dia.tm_hour = hora;
    dia.tm_min = 0;
    dia.tm_sec = 0;
    dia.tm_isdst = -1;
    return std::chrono::sys_seconds(std::chrono::seconds(std::mktime(&dia)));
}

}  // namespace

void atualizaNotificacoes(App& app) {
    engine::Notifications& notificacoes = app.services.notifications;
    notificacoes.cancelAll();
    if (ObtemAtivaNotifi(app.banco) != 1) return;

    const std::tm hoje = app.engine.localTime();
    const auto agenda = [&](int diasDepois, int hora, const Traducao& texto) {
        notificacoes.schedule({.utc = momento(hoje, diasDepois, hora),
                               .text = texto[app.setLanguage],
                               .sound = "sounds/notificacao.mp3"});
    };
    for (int hora : kHoras) {
        // Just hours still to come: at 12:30 the one at 12 is left out and 20 remains.
        if (hoje.tm_hour < hora) agenda(0, hora, kTextoDeHoje);
    }
    for (int hora : kHoras) {
        // Two hours on each of seven days make 14 reminders, besides today's.
        for (int dias : kDiasDepois) agenda(dias, hora, kTextoDeOutroDia);
    }
}
