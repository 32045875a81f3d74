#include "game/saidas.h"

#include "common/navegacao.h"

namespace {

// A finished level has been stored by its end.
void salvaNivel(Jogo& jogo) {
    Banco& banco = jogo.app.banco;
    const Contagem& contagem = jogo.tempoTotal.contagem;
    transacao(banco, [&] {
        AtualizaTempoExtraIncluido(banco, contagem.banco);
        if (jogo.completo() || jogo.ultrapassado()) return;
        // The time-out overlay may have set the world back. Resumed pairs are the player's even before
        // play has started and shown them.
        const JogoSalvo salvo{
            .nivel = ObtemNivelMundoJogador(banco, jogo.app.opcaoMundo, jogo.tipo).value_or(jogo.nivel),
            .tempo = contagem.nivel,
            .tempoExtra = contagem.acumulado,
            .cartas = static_cast<int>(std::max(jogo.contAcertos, jogo.retomadas)),
            .carregar = kRetomar};
        AlteraJogoSalvo(banco, kJogador, jogo.idMundo, jogo.tipo, salvo);
    });
}

}  // namespace

void Voltar(Jogo& jogo) {
    if (jogo.tipo == TipoJogo::ContraOTempo) salvaNivel(jogo);
    voltaAoMenu(jogo.app);
}

void proximoNivel(Jogo& jogo) {
    trocaCena(jogo.app, kUmJogador);
}
