// The text table: what the screens show in the current language, by number.
#pragma once

#include <map>
#include <string>

#include "texts/lingua.h"

struct Textos {
    std::map<int, std::string> entradas;  // keys 1 to 125, but for 111

    // Throws std::out_of_range for a key that holds no text.
    const std::string& operator[](int chave) const;
};

// idLinguaMundo is the key of the title that texto::kMundoConcluido names.
Textos montaTextos(Lingua lingua, int idLinguaMundo);

// The keys that screens ask for by name. The worlds' labels and titles are in the menu's table of worlds.
namespace texto {

// The menu.
inline constexpr int kCliqueNoMundo = 1;  // stands for the title until a world is chosen
inline constexpr int kNivel = 30;
inline constexpr int kConquistas = 31;
inline constexpr int kComoJogar = 32;
inline constexpr int kBonusAntes = 33;
inline constexpr int kBonusDepois = 34;
inline constexpr int kContinuarNivel = 38;
inline constexpr int kAtualizandoBase = 39;
inline constexpr int kAvaliarAplicativo = 81;
inline constexpr int kSim = 89;
inline constexpr int kNao = 90;
inline constexpr int kDesenvolvidoPor = 103;
inline constexpr int kClassificacao = 104;

// The game scene.
inline constexpr int kVoltar = 46;
inline constexpr int kTreinamento = 71;
inline constexpr int kComputador = 72;
inline constexpr int kVoce = 73;
inline constexpr int kMundoConcluido = 74;
inline constexpr int kNivelPerdido = 75;
inline constexpr int kNivelConcluido = 76;
inline constexpr int kTempo = 77;
inline constexpr int kTocarNota = 83;

// The time-out overlay.
inline constexpr int kVideoERepetir = 78;
inline constexpr int kVideoPorTempo = 79;
inline constexpr int kUsarTempoExtra = 80;
inline constexpr int kVoltarAoNivel1 = 82;
inline constexpr int kOpcao1 = 84;
inline constexpr int kOpcao2 = 85;
inline constexpr int kOpcao3 = 86;
inline constexpr int kOpcao4 = 87;
inline constexpr int kContinuar = 88;

// Names of pictures in img/buttons/.
inline constexpr int kImgUmJogador = 35;
inline constexpr int kImgContraComputador = 36;
inline constexpr int kImgContraOTempo = 37;

// Names of pictures in img/others/.
inline constexpr int kImgInfoMundo = 40;
inline constexpr int kImgTempoEsgotado = 41;
inline constexpr int kImgSomMusica = 42;
inline constexpr int kImgSomJogo = 43;
inline constexpr int kImgAtivaNoti = 44;
inline constexpr int kImgTitulo = 45;
inline constexpr int kImgPausarAds = 123;

}  // namespace texto
