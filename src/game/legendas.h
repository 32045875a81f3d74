// What the training tells the player.
#pragma once

#include <array>

#include "texts/lingua.h"

// Holds the training's captions in playing order, from the opening of a level to the closing word.
// An entry carries one caption in Portuguese, Spanish and English, in that order, and neighbouring
// string pieces join into one text, so a piece must keep its trailing space. The array takes its
// length from the list. Positions matter: kLegendaDosModos is 3, the fourth entry, about the two
// modes, and an entry put in before it moves that number. The 10 seconds named for the computer
// game are plain text, and must follow kSegundosPorTurno when that changes.
inline constexpr auto kLegendas = std::to_array<Traducao>({
    {"No início de cada nível as cartas ficam abertas por alguns segundos. Use esse tempo para memorizar "
     "onde "
     "está cada uma.",
     "Al empezar cada nivel las cartas quedan boca arriba unos segundos. Use ese tiempo para memorizar dónde "
     "está cada una.",
     "At the start of each level the cards lie face up for a few seconds. Use that time to memorize where "
     "each one is."},
    {"Toque em uma carta para ver o seu conteúdo: pode ser uma cifra, uma letra, um número ou um som.",
     "Toque una carta para ver su contenido: puede ser un acorde, una letra, un número o un sonido.",
     "Tap a card to see what it holds: it may be a chord symbol, a letter, a number or a sound."},
    {"O Duplavo tem vários jogos da memória, chamados Mundos: notas musicais, números, letras e muitos "
     "outros.",
     "Duplavo tiene varios juegos de memoria, llamados Mundos: notas musicales, números, letras y muchos "
     "más.",
     "Duplavo has many memory games, called Worlds: musical notes, numbers, letters and lots more."},
    {"Jogue sozinho ou contra o computador. No modo 1 Jogador, encontre todos os pares no menor tempo que "
     "conseguir. No modo Jogador x Computador, vence quem terminar o nível com mais pares.",
     "Juegue solo o contra el ordenador. En el modo 1 Jugador, encuentre todas las parejas en el menor "
     "tiempo "
     "posible. En el modo Jugador x Comp., gana quien termine el nivel con más parejas.",
     "Play on your own or against the computer. In the 1 Player mode, find all the pairs in the shortest "
     "time "
     "you can. In the Player vs Comp mode, you win the level by finding more pairs than the computer does."},
    {"Contra o computador, quem acerta um par joga de novo. Basta um erro para a vez passar ao adversário.",
     "Contra el ordenador, quien acierta una pareja vuelve a jugar. Basta un error para que el turno pase al "
     "rival.",
     "Against the computer, whoever finds a pair plays again. A single miss passes the turn to the "
     "opponent."},
    {"Contra o computador, você tem 10 segundos para cada par. Se o tempo acabar, a vez passa ao adversário.",
     "Contra el ordenador, tiene 10 segundos para cada pareja. Si el tiempo se acaba, el turno pasa al "
     "rival.",
     "Against the computer, you have 10 seconds for each pair. If they run out, the turn passes to the "
     "opponent."},
    {"No mundo Notas Musicais I, use o botão Tocar Nota, no canto inferior direito, para ouvir a nota da "
     "carta "
     "aberta.",
     "En el mundo Notas Musicales I, use el botón Tocar Nota, abajo a la derecha, para oír la nota de la "
     "carta "
     "elegida.",
     "In the world Music Notes I, use the Play Note button at the lower right to hear the note on the card "
     "you "
     "turned."},
    {"Algumas cartas não mostram o seu conteúdo: elas tocam um som. Ouça bem e procure o nome da nota.",
     "Algunas cartas no muestran su contenido: hacen sonar una nota. Escuche bien y busque su nombre.",
     "Some cards do not show what they hold: they play a sound. Listen well, and look for the note's name."},
    {"Ao encontrar todos os pares você conclui o nível, e o próximo começa logo em seguida, com mais cartas.",
     "Al encontrar todas las parejas completa el nivel, y enseguida empieza el siguiente, con más cartas.",
     "Find all the pairs to complete the level. The next one is dealt right away, with more cards."},
    {"Conclua todos os níveis de um Mundo no modo 1 Jogador e o seu tempo total entra na classificação desse "
     "Mundo.",
     "Complete todos los niveles de un Mundo en el modo 1 Jugador y su tiempo total entrará en su "
     "clasificación.",
     "Complete every level of a World in the 1 Player mode, and your total time enters that World's "
     "ranking."},
    {"FIM", "FIM", "END"},
});

// The longest in every language. The room for the captions is made for it, and the second level opens on it.
inline constexpr size_t kLegendaDosModos = 3;
