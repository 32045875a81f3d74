// Holidays: the beach and the sea in the first world; travel, camping and festivals in the second.
import * as own from './things/holiday.js';
import { C, TINT, box, disc, emoji, faint, family, line, raised, shape, sparkle } from './things/kit.js';

const ground = (y, fill) => shape(`M-12 ${y}q31-7 62 0t62-2v50H-12Z`, fill);

// A setting is a field and its scenery.
const beach = (sky = TINT.ice) => [sky, [box(-12, 62, 124, 30, 0, '#7fd6e8'), ground(80, '#fdeab8')]];
const sea = (sky = TINT.ice) => [sky, [ground(76, '#62c3ee'), faint(0.6, line('M-4 92h12M88 98h14', C.white, 2))]];
const meadow = (sky = TINT.ice) => [sky, [ground(78, '#a9dc86')]];
const sky = ['#a9dcfa', [faint(0.8, line('M-6 22h18M0 16h6M84 84h22M92 78h8', C.white, 9))]];
const night = [
  '#39488f', [sparkle(2, 6, 4), sparkle(99, 30, 3), disc(88, 2, 1.4, C.white), disc(-3, 56, 1.4, C.white)],
];

/** An emoji that is a whole view, and so fills the card. */
const view = (name) => [[], C.white, [emoji(name, 50, 50, 136)]];

const BY_THE_SEA = [
  [own.parasol, ...beach()], ['desert-island', TINT.butter], [own.sandcastle, ...beach()],
  [own.beachBall, ...beach(TINT.peach)], [own.surfboard, ...sea(TINT.mint)], [own.deckchair, ...beach()],
  [own.coconutWater, ...beach(TINT.rose)], [own.sunscreen, TINT.iris], [own.hammock, ...beach(TINT.mint)],
  [raised('sunglasses', 0), ...beach(TINT.butter)], ['thong-sandal', TINT.peach], ['bikini', TINT.mint],
  ['shorts', TINT.butter], ['womans-hat', ...beach()], ['sun-with-face', ...sky], ['water-wave', TINT.rose],
  ['spiral-shell', ...beach('#b79cea')], ['crab', ...beach()], ['diving-mask', TINT.leaf], ['ring-buoy', ...sea()],
  ['sailboat', ...sea(TINT.butter)], ['passenger-ship', ...sea(TINT.peach)], [raised('speedboat', 14), ...sea()],
  ['lighthouse', ...night], ['anchor', TINT.butter], ['tropical-drink', TINT.lilac], ['soft-ice-cream', '#e8628f'],
  ['watermelon', TINT.mint], ['kite', ...sky], ['fishing-pole', ...sea(TINT.leaf)], ['dolphin', ...sea(TINT.lilac)],
  view('sunrise'),
];

const FAR_AND_FESTIVE = [
  ['airplane', TINT.peach], ['luggage', TINT.butter], [own.passport, TINT.mint], ['world-map', TINT.rose],
  ['compass', TINT.iris], ['camera', TINT.leaf], ['hotel', ...meadow()], ['bellhop-bell', TINT.lilac],
  ['statue-of-liberty', ...sea(TINT.peach)], ['moai', ...meadow(TINT.butter)], ['mountain-cableway', ...sky],
  [own.hotAirBalloon, ...sky], ['snow-capped-mountain', ...meadow('#9ccdf7')], view('desert'),
  [raised('tent', 12), ...meadow()], [own.campfire, ...night], [own.caravan, ...meadow(TINT.butter)],
  ['backpack', TINT.mint], ['hiking-boot', ...meadow(TINT.leaf)], [own.binoculars, TINT.peach],
  ['canoe', ...sea(TINT.mint)], [own.barbecue, ...meadow('#a9dcfa')], ['ferris-wheel', TINT.butter],
  ['carousel-horse', '#8fdcc8'], ['circus-tent', ...meadow(TINT.iris)],
  [own.rollerCoaster, ...meadow()], view('fireworks'), [own.carnivalMask, TINT.rose],
  [own.easterEgg, ...meadow(TINT.mint)], [own.bunting, '#1f6f78'], ['jack-o-lantern', '#7d5bbd'],
  ['party-popper', TINT.lilac],
];

export default family((n) => `feriado/feriado${n}`, [...BY_THE_SEA, ...FAR_AND_FESTIVE]);
