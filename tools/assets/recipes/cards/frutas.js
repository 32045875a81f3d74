// The fruits: a picture of each, and a card with its written name.
import { Resvg } from '@resvg/resvg-js';
import { CARD, CENTRE, card, subject } from '../../lib/card.js';
import { FONTS } from '../../lib/fonts.js';
import { moved, placed } from '../../lib/paint.js';
import { picture } from '../../lib/svg.js';
import * as drawn from './frutas-drawings.js';

const noto = (name) => subject(`noto:${name}`, { size: 61 });

const [SKY, LEAF, MINT, CREAM, PEACH, ROSE, LILAC] =
  ['#c4e6fa', '#d6efb2', '#bfedda', '#fdf0bd', '#ffddbd', '#fcd6de', '#e0d6f8'];

const FRUITS = [
  ['Abacaxi', noto('pineapple'), SKY],
  ['Amora', drawn.blackberry, ROSE],
  ['Banana', noto('banana'), '#8ccdee'],
  ['Caju', drawn.cashewApple, MINT],
  ['Caqui', drawn.persimmon, LEAF],
  ['Carambola', drawn.starFruit, '#bfaeee'],
  ['Cereja', noto('cherries'), SKY],
  ['Coco', noto('coconut'), MINT],
  ['Figo', drawn.fig, LEAF],
  ['Framboesa', drawn.raspberry, CREAM],
  ['Groselha', drawn.redcurrant, LILAC],
  ['Jaca', drawn.jackfruit, PEACH],
  ['Kiwi', noto('kiwi-fruit'), ROSE],
  ['Laranja', drawn.orange, SKY],
  ['Lichia', drawn.lychee, '#9fdcc6'],
  ['Limão', noto('lime'), CREAM],
  ['Maçã', noto('red-apple'), LEAF],
  ['Melancia', noto('watermelon'), SKY],
  ['Melão', noto('melon'), '#f9b98a'],
  ['Morango', noto('strawberry'), ROSE],
  ['Pera', noto('pear'), LILAC],
  ['Pêssego', noto('peach'), MINT],
  ['Romã', drawn.pomegranate, PEACH],
  ['Tangerina', drawn.tangerine, LILAC],
  ['Uva', noto('grapes'), CREAM],
];

// All words are in one ink on one paper: a colour would give the fruit away without reading.
const WORD = { ink: '#2b2140', paper: '#f4ecdc', size: 44, room: CARD.width - 10, narrowest: 0.62 };

const lettering = (word) =>
  `<text font-family="${FONTS.display.family}" font-weight="700" font-size="${WORD.size}" text-anchor="middle" ` +
  `y="${WORD.size * 0.33}" fill="${WORD.ink}">${word}</text>`;

/** A word too long for the card is first narrowed and only then made smaller, so that it stays tall enough to read. */
function wordCard(word) {
  const font = { fontFiles: [FONTS.display.file], loadSystemFonts: false };
  const { width } = new Resvg(picture(CARD.width, CARD.height, lettering(word)), { font }).getBBox();
  const across = Math.min(1, WORD.room / width);
  const up = Math.min(1, across / WORD.narrowest);
  return card(placed(CENTRE, moved(`scale(${across} ${up})`, lettering(word))), WORD.paper);
}

const unaccented = (word) => word.normalize('NFD').replace(/\p{Mark}/gu, '');

export default FRUITS.flatMap(([word, fruit, field]) => [
  { path: `img/scenes/${unaccented(word)}.png`, svg: card(fruit, field) },
  { path: `img/scenes/texto${unaccented(word)}.png`, svg: wordCard(word) },
]);
