// The level backgrounds: for each family, a list of motifs with the colours at the top and at the foot.
import { picture } from '../../lib/svg.js';
import * as scenery from './scenery.js';
import { blend, box } from './style.js';

const FAMILIES = {
  Musica: [
    [scenery.STAVES, '#6a3fb5', '#33246f'],
    [scenery.PIANO, '#1f6596', '#1b2f63'],
    [scenery.EQUALISER, '#3a2a7c', '#972f78'],
    [scenery.RECORDS, '#b04a45', '#63234f'],
    [scenery.INSTRUMENTS, '#13787c', '#16405f'],
  ],
  Letras: [
    [scenery.LOOSE_LETTERS, '#2b6cc0', '#24388a'],
    [scenery.COPYBOOK, '#2c6b58', '#17423c'],
    [scenery.INITIALS, '#b5542f', '#7a2a3f'],
    [scenery.BOOKSHELVES, '#74435f', '#3f2648'],
  ],
  Numeros: [
    [scenery.LOOSE_DIGITS, '#0f7f86', '#15466f'],
    [scenery.GRAPH_PAPER, '#235fae', '#173a78'],
    [scenery.ABACUS, '#a83c62', '#59255f'],
    [scenery.DIALS, '#5c4bb0', '#2d2f6e'],
  ],
  Placas: [
    [scenery.HIGHWAY, '#1f3a8f', '#c2557f'],
    [scenery.STREET_MAP, '#37756a', '#24505a'],
    [scenery.TRAFFIC, '#4a6490', '#28344f'],
  ],
  Especial: [
    [scenery.HARLEQUIN, '#8a2f6d', '#4a1f5e'],
    [scenery.LAGOON, '#1385a8', '#27479e'],
    [scenery.DUSK, '#2f3592', '#c2587f'],
    [scenery.FANS, '#10756c', '#0e4350'],
    [scenery.FOLIAGE, '#357f4f', '#14504d'],
  ],
  // Purer than the rest: the game lets white shine through these, which turns a muted colour grey.
  Copa: [
    [scenery.PITCH, '#007a08', '#005500'],
    [scenery.TROPHIES, '#8c0008', '#560008'],
    [scenery.STADIUM, '#000060', '#001c9c'],
    [scenery.GOAL_NET, '#0050c0', '#002c80'],
  ],
  Diversos: [
    [scenery.CONFETTI, '#5f4fcf', '#343089'],
    [scenery.PLAYTHINGS, '#1f74b0', '#2c3d8a'],
  ],
};

const { width, height } = scenery.SCREEN;

// The countdown at the top is pure red, which reads only on a near black. The shade reaches far down, since a wide
// window cuts the picture's top off.
const SHADE =
  '<linearGradient id="shade" x2="0" y2="1">' +
  [0.82, 0.8, 0.66, 0.42, 0.2, 0.06, 0]
    .map((opacity, i, all) => `<stop offset="${i / (all.length - 1)}" stop-color="#03021a" stop-opacity="${opacity}"/>`)
    .join('') +
  `</linearGradient>${box(0, 0, width, 280, 0, 'url(#shade)')}`;

export default Object.entries(FAMILIES).flatMap(([family, backgrounds]) =>
  backgrounds.map(([motif, top, foot], i) => ({
    path: `img/scenes/fundo${family}${i + 1}.jpg`,
    svg: picture(width, height, blend('sky', top, foot) + box(0, 0, width, height, 0, 'url(#sky)') + motif + SHADE),
  })),
);
