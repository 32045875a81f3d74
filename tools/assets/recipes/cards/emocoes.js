// Faces with plainly different expressions, each on a field that suits its mood.
import { card, subject } from '../../lib/card.js';

const FACES = [
  ['grinning-face-with-big-eyes', '#bfe6fa'],
  ['face-with-tears-of-joy', '#c8f0d0'],
  ['smiling-face-with-heart-eyes', '#ffd0de'],
  ['smiling-face-with-sunglasses', '#9fe0e6'],
  ['loudly-crying-face', '#d5dcf0'],
  ['enraged-face', '#ffe2c2'],
  ['face-screaming-in-fear', '#cdbdf0'],
  ['sleeping-face', '#b4c2ee'],
  ['face-with-monocle', '#d3ecdf'],
  ['winking-face-with-tongue', '#bdeaa8'],
  ['face-blowing-a-kiss', '#f3d4f5'],
  ['smiling-face-with-halo', '#e2f2ff'],
  ['nauseated-face', '#f6efc2'],
  ['cold-face', '#e4f3f7'],
  ['hot-face', '#fff0b8'],
  ['partying-face', '#e2d2fa'],
  ['star-struck', '#a9cff7'],
  ['exploding-head', '#c3cedb'],
  ['smiling-face-with-horns', '#ffd9cf'],
  ['nerd-face', '#d6efbf'],
  ['zipper-mouth-face', '#d9d0ea'],
  ['pleading-face', '#ffc9cd'],
  ['money-mouth-face', '#b0e3c6'],
  ['face-with-thermometer', '#cdeeee'],
  ['face-with-steam-from-nose', '#f5b3a6'],
  ['face-with-spiral-eyes', '#e4b9ec'],
  ['yawning-face', '#c6d6f5'],
  ['face-with-peeking-eye', '#a5dcd0'],
  ['grimacing-face', '#d8dde3'],
  ['melting-face', '#b3dff2'],
];

export default FACES.map(([face, field], i) => ({
  path: `img/scenes/emocoes/emoji${i + 1}.png`,
  svg: card(subject(`noto:${face}`, { size: 63 }), field),
}));
