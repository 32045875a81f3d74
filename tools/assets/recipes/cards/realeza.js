// A royal court: its people, its regalia and its stronghold.
import { CENTRE, card, subject } from '../../lib/card.js';
import * as dress from './portrait/dress.js';
import { MANLY, SKIN, portrait } from './portrait/face.js';
import * as hair from './portrait/hair.js';
import * as hat from './portrait/hats.js';
import { PURPLE, RED, WHITE, at, ring } from './portrait/paint.js';
import * as drawn from './realeza-drawings.js';

const centred = (drawing) => at(CENTRE.x, 0, drawing);

const KING = portrait(
  SKIN.rosy,
  [hair.bob(hair.CHESTNUT), hair.beard(hair.CHESTNUT), hat.crown(RED), dress.ermine(RED)],
  MANLY,
);
const QUEEN = portrait(SKIN.brown, [hair.wavy(hair.BLACK), hat.TIARA, dress.ermine(PURPLE), dress.beads(WHITE)]);
const JESTER = portrait(SKIN.fair, [hair.cropped(hair.GINGER), dress.tee(PURPLE), drawn.JESTER_CAP], {
  ...MANLY,
  eyes: 'wink',
  mouth: 'laugh',
});

const SUBJECTS = [
  [subject('noto:crown', { size: 64 }), '#c9b3ec'],
  [subject('noto:castle', { size: 64 }), '#b9e0f8'],
  [centred(KING), '#bfe3d2'],
  [centred(QUEEN), '#fbd0de'],
  [centred(drawn.KNIGHT), '#fbe6ae'],
  [centred(drawn.THRONE), '#c4d2f3'],
  [centred(drawn.SCEPTRE), '#a9dcd6'],
  [centred(drawn.ORB), '#fbd9c4'],
  [centred(drawn.CARRIAGE), '#d3ecc0'],
  [centred(drawn.COAT_OF_ARMS) + subject('noto:fleur-de-lis', { y: 35, size: 36 }), '#eee4cc'],
  [subject('noto:crossed-swords'), '#f0aaa5'],
  [centred(JESTER), '#c4e7f5'],
  [centred(drawn.GOBLET), '#dfb9df'],
  [subject('noto:treasure-chest', { size: 64 }), '#b5e3e8'],
  [subject('noto:dragon', { size: 64 }), '#ffdcae'],
  [centred(drawn.FANFARE), '#cfe4f7'],
  [subject('noto:scroll') + centred(drawn.SEAL), '#a9cfb0'],
  [subject('noto:ring', { size: 62 }), '#8f86c9'],
];

export default SUBJECTS.map(([body, field], i) => ({
  path: `img/scenes/realeza/realeza${i + 1}.png`,
  svg: card(body, field),
}));
