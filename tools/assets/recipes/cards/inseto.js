// Insects, and a few other small creatures of the garden.
import { card, subject } from '../../lib/card.js';

const CREATURES = [
  ['butterfly', '#fdeeb3'], ['lady-beetle', '#cdeba6'], ['honeybee', '#dcd0f7'], ['ant', '#ffd6b0'],
  ['bug', '#fbd5dd'], ['beetle', '#fbe9a9'], ['cricket', '#b9e59a'], ['snail', '#b5ead7'],
  ['spider', '#e4dafa'], ['fly', '#f3f2b0'], ['mosquito', '#f2fbff', 72], ['cockroach', '#c9e8fb'],
  ['scorpion', '#7cc7d9'], ['worm', '#8a6248'],
];

export default CREATURES.map(([name, field, size = 63], i) => ({
  path: `img/scenes/inseto/inseto${i + 1}.png`,
  svg: card(subject(`noto:${name}`, { size }), field),
}));
