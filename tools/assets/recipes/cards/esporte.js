// Sports, each by its gear. The first 22 cards are one world and the other 12 another.
import { card, subject } from '../../lib/card.js';
import { padded } from '../../lib/svg.js';

const GRASS = '#bfe6a8';
const MINT = '#c2eedd';
const ICE = '#d3ecfb';
const WATER = '#a9dcf2';
const SAND = '#fbe9b7';
const CLAY = '#fcd3b8';
const ROSE = '#fbd3dc';
const LILAC = '#ddd5f6';

const SUBJECTS = [
  ['soccer-ball', GRASS],
  ['basketball', ICE],
  ['volleyball', WATER],
  ['tennis', CLAY],
  ['american-football', MINT],
  ['baseball', LILAC],
  ['bowling', SAND],
  ['ping-pong', MINT],
  ['badminton', WATER],
  ['boxing-glove', SAND],
  ['martial-arts-uniform', '#f5aea6'],
  ['flag-in-hole', ICE],
  ['ice-skate', LILAC],
  ['skateboard', CLAY],
  ['bicycle', SAND],
  ['bullseye', MINT],
  ['running-shoe', ROSE],
  ['trophy', LILAC],
  ['diving-mask', ICE],
  ['pool-8-ball', '#9fdcb4'],
  ['skis', ICE],
  ['chequered-flag', CLAY],

  ['1st-place-medal', ROSE],
  ['stopwatch', SAND],
  ['bow-and-arrow', MINT],
  ['ice-hockey', ICE],
  ['cricket-game', GRASS],
  ['roller-skate', LILAC],
  ['sailboat', WATER],
  ['curling-stone', ICE],
  ['goal-net', GRASS],
  ['flying-disc', SAND],
  ['racing-car', LILAC],
  ['running-shirt', CLAY],
];

export default SUBJECTS.map(([name, field], i) => ({
  path: `img/scenes/esporte/esporte${padded(i + 1)}.png`,
  svg: card(subject(`noto:${name}`), field),
}));
