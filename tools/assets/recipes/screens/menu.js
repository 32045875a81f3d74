// The menu's sign, the pictures of the three game types, and the tiles of its background.
import { icon } from '../../lib/icons.js';
import { faint, shape } from '../../lib/paint.js';
import { picture } from '../../lib/svg.js';
import { CORAL, INK, MINT, SKY, SUN, VIOLET, WHITE } from './style.js';
import { at, blend, box, glyph, inEachLanguage, soft, sparkle, words } from './style.js';

const sign = (text) =>
  picture(
    220,
    30,
    box(20, 0, 180, 24, 12, INK) +
      soft('M105 23H115L110 28z', INK, 2) +
      sparkle(35, 12, 6, SUN.main) +
      sparkle(185, 12, 6, SUN.main) +
      words(text, { x: 110, y: 18.3, size: 18, fill: WHITE }),
  );

// The menu writes the level on the white foot, which ends where the ranking box begins.
const gameType = (tone, illustration) => (text) =>
  picture(
    180,
    70,
    blend('band', tone.main, tone.dark) +
      shape('M0 65V15A12 12 0 0 1 12 3H168A12 12 0 0 1 180 15V65z', tone.dark) +
      box(1.5, 4.5, 177, 58, 10.5, 'url(#band)') +
      shape('M1.5 46V15A10.5 10.5 0 0 1 12 4.5H62L54 46z', tone.light) +
      box(1.5, 46, 177, 19, 0, WHITE) +
      illustration +
      words(text, { x: 118, y: 32.5, size: text.length > 12 ? 19.5 : 22, fill: WHITE }),
  );

const figure = (name, x, y, size) => icon(`noto:${name}`, { x, y, size });

const ALONE = figure('child-medium-skin-tone', 30, 25.5, 37);
const VERSUS = figure('robot', 43, 21, 29) + figure('child-medium-skin-tone', 19, 29, 30);
const TIMED = figure('stopwatch', 30, 25, 37);

// A tile's colour, and the motifs of its A and its B picture.
const TILES = [
  [SKY, 'star', 'moon-waning-crescent'],
  [SUN, 'white-balance-sunny', 'bee'],
  [MINT, 'leaf', 'paw'],
  [CORAL, 'heart', 'crown'],
  [VIOLET, 'music', 'puzzle'],
];

// Opaque, since turned tiles overlap.
const tile = (tone, motif, strength) =>
  picture(
    48,
    45,
    box(2, 2, 44, 41, 8, WHITE) +
      faint(strength + 0.12, box(2, 2, 44, 41, 8, tone.light)) +
      box(3, 3, 42, 39, 7, WHITE) +
      faint(strength, box(3, 3, 42, 39, 7, tone.light)) +
      at(24, 22.5, strength > 0.15 ? faint(0.8, glyph(motif, 22)) : faint(0.25, glyph(motif, 22, tone.light))),
  );

export default [
  ...inEachLanguage('img/others/infoMundo', ['Escolha um mundo', 'Elige un mundo', 'Choose a world'], sign),
  ...inEachLanguage('img/buttons/btUmJogador', ['1 Jogador', '1 Jugador', '1 Player'], gameType(MINT, ALONE)),
  ...inEachLanguage(
    'img/buttons/btJogadorXComp',
    ['Jogador x Comp.', 'Jugador x Comp.', 'Player vs Comp'],
    gameType(VIOLET, VERSUS),
  ),
  ...inEachLanguage(
    'img/buttons/btContraOTempo',
    ['Contra o Tempo', 'Contra el tiempo', 'Against Time'],
    gameType(CORAL, TIMED),
  ),
  ...TILES.flatMap(([tone, a, b], i) => [
    { path: `img/scenes/parte${i + 1}A.png`, svg: tile(tone, a, 0.22) },
    { path: `img/scenes/parte${i + 1}B.png`, svg: tile(tone, b, 0.07) },
  ]),
];
