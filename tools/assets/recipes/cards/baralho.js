// The jack, queen and king of the four suits: a rank and a suit large enough to read, beside the figure.
import { card } from '../../lib/card.js';
import * as dress from './portrait/dress.js';
import { MANLY, SKIN, portrait } from './portrait/face.js';
import * as hair from './portrait/hair.js';
import * as hat from './portrait/hats.js';
import { BLUE, GOLD, GREEN, ORANGE, RED, WHITE, at, both, dot, shape } from './portrait/paint.js';

const HEART = shape('M0 9C-15-2-7-14 0-5C7-14 15-2 0 9z', 'currentColor');
const DIAMOND = shape('M0-10.5Q3.5-4.5 8.5 0Q3.5 4.5 0 10.5Q-3.5 4.5-8.5 0Q-3.5-4.5 0-10.5z', 'currentColor');
const STEM = shape('M-1 1Q-1 7-4 10H4Q1 7 1 1z', 'currentColor');
const SPADE = shape('M0-10C-16 1-6 11 0 3C6 11 16 1 0-10z', 'currentColor') + STEM;
const CLUB = dot(0, -5, 4.6, 'currentColor') + both(dot(4.9, 2, 4.6, 'currentColor')) + dot(0, 0, 2, 'currentColor') + STEM;

const [RED_INK, BLACK_INK] = ['#d61f2c', '#1f1f2b'];

// Each suit is a family, with a livery and looks of its own.
const SUITS = [
  { pip: HEART, ink: RED_INK, field: '#fbcdd3', livery: RED, skin: SKIN.fair, locks: hair.GINGER, tresses: hair.wavy },
  { pip: SPADE, ink: BLACK_INK, field: '#bfd9f7', livery: BLUE, skin: SKIN.golden, locks: hair.BLACK, tresses: hair.long },
  { pip: DIAMOND, ink: RED_INK, field: '#fde6b0', livery: ORANGE, skin: SKIN.brown, locks: hair.BROWN, tresses: hair.ringlets },
  { pip: CLUB, ink: BLACK_INK, field: '#c5e8c2', livery: GREEN, skin: SKIN.rosy, locks: hair.BLOND, tresses: hair.braids },
];

const RANKS = {
  J: ({ skin, locks, livery }) =>
    portrait(skin, [hair.cropped(locks), hat.pageCap(livery, WHITE), dress.stripes(GOLD, livery), dress.RUFF], {
      ...MANLY,
      mouth: 'laugh',
    }),
  Q: ({ skin, locks, livery, tresses }) =>
    portrait(skin, [tresses(locks), hat.TIARA, dress.blouse(livery), dress.beads(WHITE)]),
  K: ({ skin, livery }) =>
    portrait(skin, [hair.bob(hair.SNOW), hair.beard(hair.SNOW), hat.crown(livery), dress.ermine(livery)], MANLY),
};

const index = (rank, { pip, ink }) => `${shape('M0 0h29v75H0z', WHITE)}
  <text x="15.5" y="31" font-size="31" font-weight="700" text-anchor="middle" fill="${ink}">${rank}</text>
  <g color="${ink}">${at(15.5, 53, pip, { scale: 1.2 })}</g>`;

const courtOf = (suit) =>
  Object.entries(RANKS).map(([rank, figure]) =>
    card(at(53.3, 3, figure(suit), { scale: 0.97 }) + index(rank, suit), suit.field),
  );

export default SUITS.flatMap(courtOf).map((svg, i) => ({ path: `img/scenes/baralho/baralho${i + 1}.png`, svg }));
