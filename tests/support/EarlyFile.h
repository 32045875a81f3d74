// The statements that make a file from before the game against the clock, the Roman numerals and the
// present levels.
#pragma once

// Builds a small SQLite database in one transaction: tables for worlds and their items, and one
// player's progress per world and `tipoMundo`. The progress is uneven: world 4 has a row for type
// 2 alone, world 6 for type 1 alone, and world 5 stands at level 26 of its 26. SQLite gives
// columns declared STRING numeric affinity, so the version '1.0' is stored as the integer 1, and
// the item '1' as a number too.
inline constexpr const char* kEarlyFile = R"(
    BEGIN;
    CREATE TABLE Jogador (id INTEGER PRIMARY KEY autoincrement, nome STRING, somMusica INTEGER, somJogo INTEGER);
    CREATE TABLE versaoJogo (versao STRING);
    CREATE TABLE tbMundos (id INTEGER PRIMARY KEY autoincrement, nome STRING, levelMax INTEGER);
    CREATE TABLE tbItensMundo (id INTEGER PRIMARY KEY autoincrement, idMundo INTEGER, nivel INTEGER,
                               itemA STRING, itemB String);
    CREATE TABLE JogadorMundos (id INTEGER PRIMARY KEY autoincrement, idJogador INTEGER, idMundo INTEGER,
                                tipoMundo INTEGER, nivel INTEGER, tempo INTEGER);
    INSERT INTO Jogador VALUES (1, 'JOGADOR', 0, 1);
    INSERT INTO versaoJogo VALUES ('1.0');
    INSERT INTO tbMundos VALUES (1, 'Música', 9), (2, 'Números', 10), (3, 'Notas Musicais II', 6),
                                (4, 'Letras', 13), (5, 'Placas II', 26), (6, 'Frutas I', 20);
    INSERT INTO tbItensMundo VALUES (1, 1, 1, 'C', 'Dó'), (2, 2, 1, '1', 'I'), (3, 3, 1, 'C', 'sounds/C.mp3');
    INSERT INTO JogadorMundos (idJogador, idMundo, tipoMundo, nivel, tempo) VALUES
        (1, 1, 1, 5, 300), (1, 1, 2, 1, 0), (1, 2, 1, 3, 40), (1, 2, 2, 2, 7), (1, 3, 1, 1, 0),
        (1, 3, 2, 1, 0), (1, 4, 2, 4, 9), (1, 5, 1, 26, 900), (1, 5, 2, 1, 0), (1, 6, 1, 8, 50);
    COMMIT;)";
