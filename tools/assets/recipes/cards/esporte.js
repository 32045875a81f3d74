// Sports, each by its gear. The first 22 cards are one world and the other 12 another.
import { card, subject } from '../../lib/card.js';
import { drawing } from '../../lib/paint.js';
import { padded } from '../../lib/svg.js';
import { bicycle } from './things/holiday.js';

const GRASS = '#bfe6a8';
const MINT = '#c2eedd';
const ICE = '#d3ecfb';
const WATER = '#a9dcf2';
const SAND = '#fbe9b7';
const CLAY = '#fcd3b8';
const ROSE = '#fbd3dc';
const LILAC = '#ddd5f6';

// A drawing, or the name of a Noto emoji.
const SUBJECTS = [
  ['soccer-ball', GRASS],
  ['basketball', ICE],
  ['volleyball', WATER],
  ['tennis', CLAY],
  ['american-football', MINT],
  ['baseball', '#a9b8f0'],
  ['bowling', '#f7cd7a'],
  ['ping-pong', MINT],
  ['curling-stone', ICE],
  ['boxing-glove', SAND],
  ['martial-arts-uniform', '#f5aea6'],
  ['flag-in-hole', ICE],
  ['ice-skate', WATER],
  ['skateboard', CLAY, { size: 68 }],
  [drawing(bicycle), SAND],
  ['bullseye', MINT],
  ['running-shoe', GRASS, { y: 30, size: 66 }],
  ['trophy', LILAC],
  ['diving-mask', SAND],
  ['pool-8-ball', '#9fdcb4'],
  ['skis', LILAC, { size: 66 }],
  ['chequered-flag', CLAY],

  ['1st-place-medal', ROSE],
  ['stopwatch', SAND],
  ['bow-and-arrow', LILAC],
  ['ice-hockey', ICE],
  ['cricket-game', GRASS],
  ['roller-skate', LILAC],
  ['sailboat', WATER],
  ['badminton', '#f5aea6'],
  ['goal-net', GRASS],
  ['flying-disc', SAND],
  ['racing-car', MINT, { y: 22, size: 70 }],
  ['running-shirt', CLAY],
];

export default SUBJECTS.map(([gear, field, placing], i) => ({
  path: `img/scenes/esporte/esporte${padded(i + 1)}.png`,
  svg: card(gear.startsWith('<') ? gear : subject(`noto:${gear}`, placing), field),
}));
