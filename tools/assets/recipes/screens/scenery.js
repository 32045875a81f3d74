// The motifs of the level backgrounds: faint light and shade over a colour, never louder than a card.
import { FONTS } from '../../lib/fonts.js';
import { dot, faint, line, shape, times } from '../../lib/paint.js';
import { SUN, WHITE } from './style.js';
import { at, box, glyph, ring, sparkle, words } from './style.js';

export const SCREEN = { width: 360, height: 640 };

const BLACK = '#000';
const light = (body, strength = 0.09) => faint(strength, body);
const shade = (body, strength = 0.14) => faint(strength, body);

/** A number from 0 to 1 that looks random and is the same in every build. */
const chance = (i, salt = 0) => (Math.imul((i + 1) * (i + 7 + salt * 31) + salt, 2654435761) >>> 16) / 65536;

/** Draws on a grid that covers the screen, every other row shifted by half a cell. */
function staggered(across, down, draw) {
  const columns = Math.ceil(SCREEN.width / across) + 1;
  return times(Math.ceil(SCREEN.height / down) + 2, (row) =>
    times(columns, (column) => at((column + (row % 2) / 2) * across, row * down, draw(row * columns + column))),
  );
}

/** Strews `things` over the screen, each a little moved, turned and scaled. */
const strewn = (things, pitch = 84) =>
  staggered(pitch, pitch * 0.86, (i) =>
    at(chance(i, 1) * 18 - 9, chance(i, 2) * 18 - 9, things[i % things.length], {
      turn: chance(i, 3) * 50 - 25,
      scale: 0.75 + chance(i, 4) * 0.4,
    }),
  );

const glyphs = (names, size = 46) => names.map((name) => glyph(name, size));

const character = (text, size) => words(text, { x: 0, y: size * 0.36, size, fill: WHITE, font: FONTS.bold });

/** A band from the wavy line at `y` down to the foot of the screen. */
const swell = (y, rise, fill) =>
  shape(`M0 ${y}C70 ${y - rise} 120 ${y - rise} 190 ${y}S310 ${y + rise} 360 ${y - rise / 3}V640H0z`, fill);

const stars = (count, height) =>
  light(
    times(count, (i) => sparkle(chance(i, 5) * 360, chance(i, 9) * height, 2 + chance(i, 6) * 4, WHITE)),
    0.3,
  );

// Music

const stave = (first) =>
  times(5, (i) => line(`M-40 ${i * 11}C90 ${i * 11 - 50} 230 ${i * 11 + 50} 420 ${i * 11}`, WHITE, 1.3)) +
  at(40, 8, glyph('music-clef-treble', 78)) +
  times(4, (i) =>
    at(112 + i * 66, i * 9 - 4 + chance(i, first) * 18, glyph((i + first) % 3 ? 'music-note' : 'music', 42)),
  );

export const STAVES = light(
  times(4, (i) => at(0, 120 + i * 160, stave(i), { turn: -10 })),
  0.12,
);

const KEYBOARD =
  light(
    times(22, (i) => box(i * 34, 0, 32, 140, 5, WHITE)),
    0.11,
  ) +
  shade(
    times(21, (i) => ([2, 6].includes(i % 7) ? '' : box(i * 34 + 23, 0, 20, 86, 3, BLACK))),
    0.3,
  );

export const PIANO = at(-120, 580, KEYBOARD, { turn: -18 }) + at(480, 90, KEYBOARD, { turn: 162 }) + stars(16, 640);

export const EQUALISER = light(
  times(10, (column) =>
    times(8 + Math.floor(chance(column, 3) * 22), (row) =>
      faint(1 - row / 36, box(4 + column * 36, 624 - row * 18, 28, 12, 4, WHITE)),
    ),
  ),
  0.13,
);

const RECORD =
  shade(dot(0, 0, 190, BLACK), 0.22) +
  light(times(9, (i) => ring(0, 0, 76 + i * 13, WHITE, 1)) + ring(0, 0, 32, WHITE, 48), 0.11);

export const RECORDS = at(300, 150, RECORD, { scale: 0.8 }) + at(70, 520, RECORD);

export const INSTRUMENTS = light(
  strewn(
    glyphs(['guitar-acoustic', 'trumpet', 'music', 'violin', 'saxophone', 'headphones', 'piano', 'microphone'], 52),
  ),
);

// Letters

const ALPHABET = [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ'];

export const LOOSE_LETTERS = light(
  strewn(
    ALPHABET.map((letter) => character(letter, 54)),
    74,
  ),
  0.08,
);

export const COPYBOOK = light(
  times(7, (row) =>
    at(
      0,
      84 + row * 88,
      line('M0 0H360M0-33H360', WHITE, 0.8) +
        times(4, (i) => {
          const letter = ALPHABET[(row * 4 + i) % ALPHABET.length];
          return at(48 + i * 88, -17, character(letter + letter.toLowerCase(), 46));
        }),
    ),
  ),
);

export const INITIALS =
  light(at(80, 150, character('A', 300), { turn: -12 }) + at(100, 530, character('C', 280), { turn: -8 }), 0.06) +
  light(
    at(280, 340, character('B', 300), { turn: 12 }) +
      strewn(
        [...'aeiou'].map((vowel) => character(vowel, 26)),
        96,
      ),
  );

function book(i) {
  const height = 62 + chance(i, 2) * 38;
  return (
    light(box(0, -height, 21, height, 2.5, WHITE), 0.04 + chance(i, 7) * 0.07) +
    shade(box(0, 10 - height, 21, 4, 0, BLACK) + box(0, -16, 21, 4, 0, BLACK))
  );
}

export const BOOKSHELVES = times(5, (shelf) =>
  at(
    0,
    120 + shelf * 128,
    times(15, (i) => at(1.5 + i * 24, 0, book(shelf * 15 + i))) + shade(box(0, 0, 360, 9, 0, BLACK), 0.25),
  ),
);

// Numbers

export const LOOSE_DIGITS = light(
  strewn(
    [...'3817405926'].map((digit) => character(digit, 58)),
    74,
  ),
  0.08,
);

export const GRAPH_PAPER =
  light(
    times(32, (i) => line(`M0 ${i * 20}H360M${i * 20} 0V640`, WHITE, 0.6)),
    0.08,
  ) +
  light(
    strewn(
      [...'+×=%÷−π'].map((sign) => character(sign, 64)),
      116,
    ),
    0.1,
  );

export const ABACUS = times(10, (row) => {
  const counted = 1 + Math.floor(chance(row, 4) * 6);
  const beads = times(7, (i) => box(i < counted ? 8 + i * 27 : 166 + i * 27, -19, 24, 38, 11, WHITE));
  return at(0, 32 + row * 64, light(line('M0 0H360', WHITE, 3) + beads));
});

const HOURS = ['XII', 'I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX', 'X', 'XI'];

const DIAL =
  shade(dot(0, 0, 180, BLACK)) +
  light(
    ring(0, 0, 180, WHITE, 5) +
      ring(0, 0, 116, WHITE, 1.5) +
      HOURS.map((hour, i) => at(0, 0, at(0, -147, character(hour, 32)), { turn: i * 30 })).join('') +
      line('M-52-36L0 0L72-62', WHITE, 7),
  );

export const DIALS = at(110, 470, DIAL) + at(290, 130, DIAL, { scale: 0.72 });

// Roads

export const HIGHWAY =
  stars(24, 280) +
  light(shape('M106 330A74 74 0 0 1 254 330z', SUN.main), 0.35) +
  shade(shape('M0 330V280L50 246L112 310L140 330zM220 330L290 262L322 286L360 256V330z', BLACK)) +
  shade(box(0, 330, 360, 310, 0, BLACK), 0.2) +
  shade(shape('M172 330H188L380 640H-20z', BLACK), 0.22) +
  light(
    line('M174 331L0 640M186 331L360 640', WHITE, 2) +
      times(5, (i) => at(180, 330, shape('M-.5 8H.5L.7 11H-.7z', SUN.light), { scale: 1.9 ** i })),
    0.2,
  );

const STREETS = 'M-80 110H460M-80 330H460M-80 550H460M70-80V720M290-80V720';
const LANES = 'M-80 220H290M70 440H460M180-80V330M180 440V720';

export const STREET_MAP = at(
  -60,
  50,
  shade(line(STREETS, BLACK, 34) + line(LANES, BLACK, 16) + dot(290, 330, 50, BLACK), 0.2) +
    light(`<g stroke-dasharray="10 12">${line(STREETS, WHITE, 2)}</g>${dot(290, 330, 20, WHITE)}`, 0.16),
  { turn: -14 },
);

export const TRAFFIC = light(
  strewn(glyphs(['traffic-light', 'car-side', 'sign-direction', 'traffic-cone', 'bicycle', 'bus', 'road-variant'])),
);

// Football

const PITCH_END = line('M90 40V130H270V40M138 40V74H222V40M146 130A44 44 0 0 0 214 130', WHITE, 3);

export const PITCH =
  shade(times(5, (i) => box(0, i * 128, 360, 64, 0, BLACK))) +
  light(
    line('M18 40H342V600H18zM18 320H342', WHITE, 3) +
      ring(180, 320, 54, WHITE, 3) +
      PITCH_END +
      at(360, 640, PITCH_END, { turn: 180 }),
    0.22,
  );

export const TROPHIES = light(
  strewn(glyphs(['soccer', 'trophy', 'whistle', 'shoe-cleat', 'tshirt-crew', 'flag-variant', 'medal'])),
);

const floodlight = (x, turn) =>
  at(
    x,
    100,
    light(shape('M-24 0H24L150 620H-150z', WHITE), 0.05) +
      light(
        times(8, (i) => dot((i % 4) * 13 - 19.5, i < 4 ? -20 : -7, 5, WHITE)),
        0.3,
      ),
    { turn },
  );

export const STADIUM =
  shade(shape('M0 360Q180 430 360 360V640H0z', BLACK), 0.25) +
  light(
    times(5, (row) => times(24, (i) => dot(i * 16 - (row % 2) * 8, 412 + row * 19 - (i - 11.5) ** 2 / 4, 4, WHITE))),
  ) +
  shape('M0 520Q180 490 360 520V640H0z', '#075c33') +
  light(line('M0 540Q180 510 360 540M180 525V640M110 585a70 22 0 1 0 140 0a70 22 0 1 0-140 0', WHITE, 2), 0.2) +
  floodlight(36, -22) +
  floodlight(324, 22);

export const GOAL_NET =
  light(staggered(42, 36, () => line('M-21-12L0-24L21-12V12', WHITE, 1.4))) +
  shade(dot(260, 520, 125, BLACK), 0.3) +
  light(at(260, 520, glyph('soccer', 300), { turn: 15 }), 0.13);

// For any world

export const HARLEQUIN =
  shade(
    times(9, (row) => times(7, (i) => at(i * 60, row * 90, shape('M0-45L30 0L0 45L-30 0z', BLACK)))),
    0.11,
  ) +
  light(
    times(8, (row) => times(6, (i) => sparkle(30 + i * 60, 45 + row * 90, 8, SUN.light))),
    0.2,
  );

export const LAGOON =
  light(shape('M0 0H360V110C290 170 230 90 150 140S40 190 0 170z', WHITE), 0.05) +
  times(4, (i) => shade(swell(400 + i * 62, i % 2 ? -40 : 46, BLACK), 0.09)) +
  times(26, (i) => light(dot(chance(i, 3) * 360, chance(i, 8) * 620, 3 + chance(i, 5) ** 2 * 22, WHITE), 0.07));

export const DUSK =
  stars(44, 400) +
  light(dot(270, 440, 96, SUN.light), 0.08) +
  light(dot(270, 440, 62, SUN.light), 0.16) +
  shape('M0 470L62 408L118 466L158 438L232 500L310 452L360 484V640H0z', '#6b3486') +
  swell(530, 44, '#4d2a75') +
  swell(590, -34, '#342060');

export const FANS = light(
  staggered(90, 45, () => line('M-45 0A45 45 0 0 1 45 0M0 45V-32M0 45Q0 5-22-25M0 45Q0 5 22-25', SUN.light, 1.2)),
  0.11,
);

const LEAF = 'M0 0C-18-16-14-46 0-62C14-46 18-16 0 0z';

const frond = (fill) =>
  line('M0 0V-200', fill, 3) +
  at(0, -196, shape(LEAF, fill), { scale: 0.7 }) +
  times(10, (i) =>
    at(0, -30 - (i >> 1) * 38, shape(LEAF, fill), { turn: i % 2 ? 52 : -52, scale: 1.1 - (i >> 1) * 0.09 }),
  );

const fronds = (fill, places) => places.map(([x, y, turn]) => at(x, y, frond(fill), { turn })).join('');

export const FOLIAGE =
  shade(
    fronds(BLACK, [
      [-20, 470, 50],
      [390, 420, -40],
      [170, 700, 5],
      [130, -50, 170],
    ]),
  ) +
  light(
    fronds(WHITE, [
      [-10, 660, 32],
      [380, 660, -35],
      [390, 10, -130],
      [-40, 60, 125],
    ]),
    0.08,
  );

export const CONFETTI = light(
  strewn(
    [
      ring(0, 0, 10, WHITE, 4),
      line('M-18 0q6-12 12 0t12 0t12 0', WHITE, 4),
      sparkle(0, 0, 15, SUN.light),
      line('M0-11L11 8H-11z', WHITE, 4),
      dot(0, 0, 6, SUN.light),
    ],
    64,
  ),
  0.11,
);

export const PLAYTHINGS = light(
  strewn(glyphs(['puzzle', 'lightbulb-on', 'cards', 'rocket-launch', 'balloon', 'dice-5', 'star', 'kite'])),
);
