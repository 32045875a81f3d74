// The jack, queen and king of the four suits: a rank and a suit large enough to read, beside the figure.
import { card } from '../../lib/card.js';
import { dots, shape } from '../../lib/paint.js';
import * as dress from './portrait/dress.js';
import { MANLY, SKIN, portrait } from './portrait/face.js';
import * as hair from './portrait/hair.js';
import * as hat from './portrait/hats.js';
import { BLUE, GOLD, GREEN, ORANGE, RED, WHITE, at, both } from './portrait/paint.js';

const stem = (ink) => shape('M-1 1Q-1 7-4 10H4Q1 7 1 1z', ink);
const heart = (ink) => shape('M0 9C-15-2-7-14 0-5C7-14 15-2 0 9z', ink);
const diamond = (ink) => both(shape('M-.1-10.5Q3.5-4.5 8.5 0Q3.5 4.5-.1 10.5z', ink));
const spade = (ink) => shape('M0-10C-16 1-6 11 0 3C6 11 16 1 0-10z', ink) + stem(ink);
const club = (ink) => dots('0,-5 4.9,2 -4.9,2 0,-1', 4.6, ink) + stem(ink);

const [RED_INK, BLACK_INK] = ['#d61f2c', '#1f1f2b'];

// Each suit is a family, with its own livery and looks.
const SUITS = [
  {
    pip: heart, ink: RED_INK, field: '#fbcdd3', livery: RED, skin: SKIN.fair,
    J: [hair.pixie(hair.CHESTNUT), dress.FRECKLES],
    Q: [hair.wavy(hair.GINGER)],
    K: [hair.bob(hair.GINGER), hair.beard(hair.GINGER)],
  },
  {
    pip: spade, ink: BLACK_INK, field: '#bfd9f7', livery: BLUE, skin: SKIN.golden,
    J: [hair.cropped(hair.BLACK), hair.moustache(hair.BLACK)],
    Q: [hair.long(hair.BLACK)],
    K: [hair.wavy(hair.BLACK), hair.goatee(hair.BLACK)],
  },
  {
    pip: diamond, ink: RED_INK, field: '#fde6b0', livery: ORANGE, skin: SKIN.brown,
    J: [hair.shortCurls(hair.BLACK)],
    Q: [hair.ringlets(hair.BLACK)],
    K: [hair.shortCurls(hair.SNOW), hair.beard(hair.SNOW)],
  },
  {
    pip: club, ink: BLACK_INK, field: '#c5e8c2', livery: GREEN, skin: SKIN.rosy,
    J: [hair.bob(hair.BLOND)],
    Q: [hair.braids(hair.CHESTNUT)],
    K: [hair.cropped(hair.GREY), hair.beard(hair.GREY)],
  },
];

const RANKS = {
  J: {
    attire: (livery) => [hat.pageCap(livery, WHITE), dress.stripes(GOLD, livery), dress.RUFF],
    expression: { ...MANLY, mouth: 'grin' },
  },
  Q: { attire: (livery) => [hat.TIARA, dress.blouse(livery), dress.beads(WHITE)] },
  K: { attire: (livery) => [hat.crown(livery), dress.ermine(livery)], expression: MANLY },
};

const index = (rank, { pip, ink }) => `${shape('M0 0h29v75H0z', WHITE)}
  <text x="15.5" y="31" font-size="31" font-weight="700" text-anchor="middle" fill="${ink}">${rank}</text>
  ${at(15.5, 53, pip(ink), { scale: 1.2 })}`;

const courtOf = (suit) =>
  Object.entries(RANKS).map(([rank, { attire, expression }]) => {
    const figure = portrait(suit.skin, [...suit[rank], ...attire(suit.livery)], expression);
    return card(at(53.3, 3, figure, { scale: 0.97 }) + index(rank, suit), suit.field);
  });

export default SUITS.flatMap(courtOf).map((svg, i) => ({ path: `img/scenes/baralho/baralho${i + 1}.png`, svg }));
