// Space: planets, craft and instruments, each on a starry night of its own tint.
import { CENTRE, card } from '../../lib/card.js';
import { at, turned } from '../../lib/centred.js';
import { dot, faint } from '../../lib/paint.js';
import * as craft from './ep-craft.js';
import { emoji } from './ep-parts.js';
import * as sky from './ep-sky.js';

const NAVY = '#1b2a5e';
const BLUE = '#24508f';
const VIOLET = '#41297a';
const PLUM = '#5c2560';
const TEAL = '#14505f';
const MIDNIGHT = '#171638';

const STARS = faint(0.75, [
  [-31, -27, 1], [-20, -31, 0.6], [-34, -9, 0.6], [-32, 17, 0.7], [-26, 29, 1], [-9, 32, 0.5],
  [17, 31, 0.6], [31, 26, 1], [34, 7, 0.6], [32, -19, 0.7], [26, -29, 1], [9, -32, 0.5],
].map((star) => dot(...star, '#fff')).join(''));

const SUBJECTS = [
  // Espaço I
  [sky.SUN, PLUM],
  [sky.MERCURY, VIOLET],
  [sky.VENUS, TEAL],
  [emoji('noto:globe-showing-americas'), MIDNIGHT],
  [sky.MARS, NAVY],
  [sky.JUPITER, VIOLET],
  [sky.SATURN, NAVY],
  [turned(-70, sky.URANUS), PLUM],
  [sky.NEPTUNE, MIDNIGHT],
  [sky.CRESCENT_MOON, BLUE],
  [emoji('noto:rocket'), VIOLET],
  [emoji('noto:astronaut-medium-skin-tone', 66), BLUE],
  [emoji('noto:flying-saucer', 66), PLUM],
  [emoji('noto:satellite', 68), VIOLET],
  [emoji('noto:telescope'), BLUE],
  [sky.COMET, NAVY],
  [emoji('fluent-emoji-flat:alien', 66), VIOLET],
  [sky.GALAXY, MIDNIGHT],
  [craft.SHUTTLE, BLUE],
  [sky.BLACK_HOLE, MIDNIGHT],
  [sky.SOUTHERN_CROSS, NAVY],
  [craft.ROVER, PLUM],
  [sky.ASTEROID, TEAL],
  [craft.FLAG_ON_THE_MOON, MIDNIGHT],
  // Espaço II
  [emoji('noto:satellite-antenna'), PLUM],
  [craft.OBSERVATORY, VIOLET],
  [craft.LUNAR_LANDER, NAVY],
  [craft.SPACE_STATION, NAVY],
  [craft.CAPSULE, BLUE],
  [craft.FIRST_SATELLITE, PLUM],
  [craft.SPACE_TELESCOPE, MIDNIGHT],
  [sky.ECLIPSE, NAVY],
  [sky.NEBULA, MIDNIGHT],
  [sky.METEOR, VIOLET],
  [sky.SOLAR_SYSTEM, NAVY],
  [craft.SPACEWALK, BLUE],
  [craft.SPACE_BOOT, VIOLET],
  [emoji('fluent-emoji-flat:robot'), TEAL],
  [craft.RAY_GUN, NAVY],
  [craft.SPACE_DOG, VIOLET],
  [craft.MOON_BASE, PLUM],
  [craft.LIFT_OFF, BLUE],
  [sky.SHOOTING_STAR, VIOLET],
  [sky.AURORA, MIDNIGHT],
  [sky.EARTHRISE, MIDNIGHT],
  [craft.JETPACK, TEAL],
  [craft.STARSHIP, MIDNIGHT],
  [at(0, 0, sky.PLUTO, 1.15), TEAL],
];

export default SUBJECTS.map(([drawing, night], i) => ({
  path: `img/scenes/ep/ep${i + 1}.png`,
  svg: card(at(CENTRE.x, CENTRE.y, STARS + drawing), night),
}));
